#pragma once

#include "engine/AudioClip.h"
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TextAnchor.h"
#include "engine/TypeName.h"
#include "utils/OrderedMap.h"
#include "utils/ShuffleFromEnd.h"
#include "utils/balnith/ScreenStretch.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

class AudioSource;
class Camera;
class Component;
class RectTransform;
class SpriteRenderer;
class Transform;

namespace BalnithEngine::Extensions {

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

// An element that can be empty: a pointer or an optional.
template <class T>
concept NullableElement = !std::is_arithmetic_v<T> && requires(const T& element) {
    { static_cast<bool>(element) } -> std::same_as<bool>;
};

// A general toolbox kept apart from the game's own classes: collections, text, paths, numbers,
// colours, type queries, sound, camera and screen geometry, rectangle layout, scene-object lookups
// and delayed calls. No game rule depends on it.
class BalnithEngineExtensions {
public:
    BalnithEngineExtensions() = delete;

    class FireCoroutine;

    // ---- Collections ----

    // In place from the end, with a new clock-seeded generator for each call (not the game rules'
    // generator, nor `CustomExtentions::Shuffle`'s).
    template <std::ranges::random_access_range List>
    requires(!IsOrderedMap<std::remove_cvref_t<List>>::value) static void Shuffle(List& list) {
        std::mt19937 generator(ClockSeed());
        ShuffleFromEnd(list, generator);
    }

    // A new dictionary with the same pairs, ordered by one random integer drawn per pair from a
    // new clock-seeded generator.
    template <class K, class V>
    static OrderedMap<K, V> Shuffle(const OrderedMap<K, V>& dictionary) {
        std::mt19937 generator(ClockSeed());
        std::vector<std::pair<uint32_t, const std::pair<K, V>*>> keyed;
        for (const auto& pair : dictionary)
            keyed.emplace_back(static_cast<uint32_t>(generator() >> 1), &pair);
        std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
        OrderedMap<K, V> shuffled;
        for (const auto& entry : keyed)
            shuffled.insert_or_assign(entry.second->first, entry.second->second);
        return shuffled;
    }

    // New dictionaries with the same pairs in increasing order of key, or of value (equal values
    // keep their order).
    template <class K, class V>
    static OrderedMap<K, V> SortByKey(const OrderedMap<K, V>& dictionary) {
        return SortedBy(dictionary, [](const std::pair<K, V>& pair) -> const K& { return pair.first; });
    }
    template <class K, class V>
    static OrderedMap<K, V> SortByValue(const OrderedMap<K, V>& dictionary) {
        return SortedBy(dictionary, [](const std::pair<K, V>& pair) -> const V& { return pair.second; });
    }

    // Every element set to the value.
    template <class T>
    static std::vector<T>& Populate(std::vector<T>& array, const T& value) {
        std::ranges::fill(array, value);
        return array;
    }
    // count 0: a new empty array; below 0: the array as it was; otherwise the array resized to
    // count with every element set to the value.
    template <class T>
    static std::vector<T> Populate(std::vector<T> array, int32_t count, const T& value) {
        if (count == 0)
            return {};
        if (count > 0)
            array.assign(static_cast<std::size_t>(count), value);
        return array;
    }
    // The same with no array to start from.
    template <class T>
    static std::vector<T> Populate(int32_t count, const T& value) {
        return Populate(std::vector<T>{}, count, value);
    }

    // As Populate, but only the empty elements take the value.
    template <NullableElement T>
    static std::vector<T>& PopulateNullValues(std::vector<T>& array, const T& value) {
        for (T& element : array)
            if (!element)
                element = value;
        return array;
    }
    template <NullableElement T>
    static std::vector<T> PopulateNullValues(std::vector<T> array, int32_t count, const T& value) {
        if (count == 0)
            return {};
        if (count > 0) {
            array.resize(static_cast<std::size_t>(count));
            PopulateNullValues(array, value);
        }
        return array;
    }
    template <NullableElement T>
    static std::vector<T> PopulateNullValues(int32_t count, const T& value) {
        return PopulateNullValues(std::vector<T>{}, count, value);
    }

    // New arrays one longer, the item first or last.
    template <class T>
    static std::vector<T> AddFirst(const std::vector<T>& array, const T& item) {
        std::vector<T> longer;
        longer.reserve(array.size() + 1);
        longer.push_back(item);
        longer.insert(longer.end(), array.begin(), array.end());
        return longer;
    }
    template <class T>
    static std::vector<T> AddLast(const std::vector<T>& array, const T& item) {
        std::vector<T> longer = array;
        longer.push_back(item);
        return longer;
    }

    // count elements copied from index; a negative index or count, or a range beyond the end,
    // throws std::invalid_argument.
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& array, int32_t index, int32_t count) {
        if (index < 0 || count < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > array.size())
            throw std::invalid_argument("Slice: index " + std::to_string(index) + " and count " +
                                        std::to_string(count) + " outside an array of " + std::to_string(array.size()));
        return {array.begin() + index, array.begin() + index + count};
    }

    // A uniform element drawn with the game's shared generator; none for an empty array.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& array) {
        if (array.empty())
            return std::nullopt;
        return array[static_cast<std::size_t>(::Random::Range(0, static_cast<int32_t>(array.size())))];
    }

    // Each element to the diagnostics log, in order.
    template <class T>
    static void Log(const std::vector<T>& array) {
        for (const T& element : array)
            Debug::Log(ToLogText(element));
    }

    // ---- Text (positions and lengths in UTF-16 units) ----

    // Decomposes, drops every combining mark (non-spacing, spacing and enclosing) and recomposes.
    static QString RemoveDiacritics(const QString& text);
    // The first character of the text's recomposed non-spacing marks; the character 0 without one.
    static QChar GetAccent(const QString& text);
    static bool IsDiacriticsed(const QString& text);
    // Carriage returns, then U+0003 characters, become line feeds.
    static QString FixNewLine(const QString& text);
    // Removes every shortest match of "<.*?>".
    static QString StripTagsRegex(const QString& text);
    // One scan: "<" opens a tag and ">" closes it; brackets and everything inside are dropped.
    static QString StripTagsCharArray(const QString& text);
    // At every occurrence of the whole separator, empty pieces kept; an empty separator splits nothing.
    static QStringList Split(const QString& text, const QString& separator);
    // Occurrences, overlapping ones counted; an empty value occurs nowhere.
    static int32_t OccurenceCount(const QString& text, const QString& value);
    // Where the n-th (from 1) of the occurrences `Split` cuts at starts; -1 when there is none.
    static int32_t NthIndexOf(const QString& text, const QString& value, int32_t n);
    static bool Contains(const QString& text, const QString& value, Qt::CaseSensitivity comparison);

    // ---- Paths ----

    // Whether the system is Unix-like (Linux, macOS and the other Unixes).
    static constexpr bool isLinux() {
#if defined(__unix__) || defined(__APPLE__)
        return true;
#else
        return false;
#endif
    }
    // Separators of this system: on Unix-like ones every backslash becomes a slash; elsewhere every
    // slash becomes a backslash and then every double backslash a single one.
    static QString FixOSPath(const QString& path) {
        return FixOSPath(path, isLinux());
    }
    static QString FixOSPath(const QString& path, bool unixLike);
    // Backslashes become slashes, then each "//" a single slash (one pass).
    static QString FixAssetsPath(const QString& path);

    // ---- Numbers ----

    // Euclid's algorithm; the remainder takes the dividend's sign, so the result may be negative.
    static int32_t GreatestCommonDivider(int32_t a, int32_t b);
    static float Distance(float f1, float f2);
    static float Degrees(float radians);
    static float Cos(float radians);
    static float Sin(float radians);
    static float Tan(float radians);
    // -144 dB for silence.
    static float ToDecibel(float linear);
    static float ToLinear(float decibels);

    // ---- Colours ----

    static Color R(Color colour, float v);
    static Color G(Color colour, float v);
    static Color B(Color colour, float v);
    static Color A(Color colour, float v);
    // "0"-"9" give 0-9, "A"-"E" and "a"-"e" 10-14, every other character 15.
    static int32_t HexToInt(QChar character);
    // RRGGBBAA in upper case, each channel clamped to 0..1, times 255 and truncated.
    static QString ToHex(Color colour);
    // "#RRGGBB" (alpha 1) or "#RRGGBBAA"; a text of any other length logs a warning and gives
    // transparent black.
    static Color HexToColor(const QString& text);

    // ---- Types ----

    template <class T>
    static constexpr bool IsEnum() {
        return std::is_enum_v<T>;
    }
    // Copied by value: numbers, enumerations and classes without virtual functions (the
    // polymorphic ones are handled through pointers).
    template <class T>
    static constexpr bool IsValueType() {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || (std::is_class_v<T> && !std::is_polymorphic_v<T>);
    }
    // Whether a Source object can be used where a Target is expected (the same type or a base).
    template <class Target, class Source>
    static constexpr bool IsAssignableFrom() {
        return std::is_convertible_v<Source*, Target*>;
    }

    // ---- Sound ----

    // Plays the clip on the source once the delay has run out, counting frames on the host: at
    // once for a delay of 0 or less. The clip replaces the source's. The source must live as long
    // as the host.
    static void PlayOneShotDelayed(Component& host, AudioSource& source, AudioClip clip, float seconds);
    static constexpr std::string_view PlatformAudioType() {
        return "audio/mpeg";
    }
    static constexpr std::string_view PlatformAudioExtension() {
        return ".mp3";
    }
    static constexpr std::string_view PlatformFileProtocol() {
        return "file://";
    }

    // ---- Camera and screen geometry ----

    // World units per screen pixel in x and y, one unit in front of an orthographic camera.
    static QVector2D Pixel2Units2D(const Camera& camera);
    // Screen pixels per world unit at the same spot.
    static QVector2D Unit2Pixels2D(const Camera& camera);
    static QVector2D ToWorldSize(const Camera& camera, const Bounds& bounds);
    static QVector2D ToScreenSize(const Camera& camera, const Bounds& bounds);
    // The renderer's bounds as top-left x and y, then width and height.
    static QRectF ToScreenRect(const Camera& camera, const SpriteRenderer& renderer);
    static QRectF ToWorldRect(const Camera& camera, const SpriteRenderer& renderer);
    // The world point of the anchor's viewport point at the depth; (0, 0, 0) for an unknown anchor.
    static QVector3D EdgePosition(const Camera& camera, TextAnchor anchor, float distance);
    // Scales the sprite to the screen (null camera: the main camera).
    static void ResizeToScreen(SpriteRenderer* sprite, ScreenStretch stretch, QVector2D scaler,
                               Camera* camera = nullptr);

    // ---- Layout ----

    static QRectF Add(const QRectF& a, const QRectF& b);
    static void SetDefaultScale(RectTransform& rect);
    static void SetPivotAndAnchors(RectTransform& rect, QVector2D v);
    static void SetAnchors(RectTransform& rect, QVector2D v);
    static QVector2D GetSize(const RectTransform& rect);
    static float GetWidth(const RectTransform& rect);
    static float GetHeight(const RectTransform& rect);
    static void SetPositionOfPivot(RectTransform& rect, QVector2D position);
    static void SetLeftBottomPosition(RectTransform& rect, QVector2D position);
    static void SetLeftTopPosition(RectTransform& rect, QVector2D position);
    static void SetRightBottomPosition(RectTransform& rect, QVector2D position);
    static void SetRightTopPosition(RectTransform& rect, QVector2D position);
    // Grows or shrinks the rectangle around its pivot.
    static void SetSize(RectTransform& rect, QVector2D size);
    static void SetWidth(RectTransform& rect, float width);
    static void SetHeight(RectTransform& rect, float height);

    // ---- Scene objects ----

    // Depth first: the node itself when its name matches, else its children in order; null.
    static Transform* Search(Transform& node, std::string_view name);
    // Moves the node to the mean of its children's world positions (with twoD keeping its depth)
    // while the children stay where they are; with recursive the children are centred first.
    static void CenterPivot(Transform& node, bool recursive, bool twoD);

    // The object's component of the type, or an error log and null.
    template <class T>
    static T* GetSafeComponent(const GameObject& object) {
        T* found = object.getComponent<T>();
        if (!found)
            Debug::LogError("Expected to find component of type " + TypeName(typeid(T)) + " but found none");
        return found;
    }
    // The object's first component implementing the interface, or null.
    template <class I>
    static I* GetInterfaceComponent(const GameObject& object) {
        return object.getComponent<I>();
    }
    // For every component of the scene, the first component of its object implementing the
    // interface, once per component (so an object appears as often as it has components). The
    // argument only names the extended object.
    template <class I>
    static std::vector<I*> FindObjectsOfInterface(const GameObject& object) {
        std::vector<I*> found;
        for (Component* component : object.scene().findAll<Component>())
            if (I* match = component->gameObject()->getComponent<I>())
                found.push_back(match);
        return found;
    }

    // ---- Delayed calls ----

    // Calls the action once the seconds (or frames) have run out, counting on the host's frames;
    // a delay of 0 or less calls it before returning. The call can be paused, continued or killed.
    static std::shared_ptr<FireCoroutine> FireAction(Component& host, double seconds, std::function<void()> action);
    static std::shared_ptr<FireCoroutine> FireAction(Component& host, int32_t frames, std::function<void()> action);

private:
    static uint32_t ClockSeed();

    template <class K, class V, class Key>
    static OrderedMap<K, V> SortedBy(const OrderedMap<K, V>& dictionary, Key key) {
        std::vector<std::pair<K, V>> pairs(dictionary.begin(), dictionary.end());
        std::ranges::stable_sort(pairs, {}, key);
        OrderedMap<K, V> sorted;
        for (auto& pair : pairs)
            sorted.insert_or_assign(pair.first, std::move(pair.second));
        return sorted;
    }

    template <class T>
    static std::string ToLogText(const T& element) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(element));
        } else if constexpr (std::is_same_v<T, QString>) {
            return element.toStdString();
        } else {
            std::ostringstream text;
            text << element;
            return text.str();
        }
    }
};

// A delayed call that can be paused or cancelled; its task runs on the host component and dies
// with it.
class BalnithEngineExtensions::FireCoroutine {
public:
    explicit FireCoroutine(Component* host) : host(host) {}

    // Holds the countdown.
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    // The action will not be called, even when the delay has already run out.
    void Kill() { killed = true; }

    Component* host;
    bool paused = false;
    bool killed = false;
};

}  // namespace BalnithEngine::Extensions
