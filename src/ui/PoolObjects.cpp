/*
 * Keeps widgets for reuse, with the hidden flag as the sole mark of a free one. CreatePool fills
 * the pools across frames, while GetObject may be called in between and registers a pool or makes
 * a widget itself. Both paths add through AddObject, so the filling counts what requests have
 * already made. poolDict holds QPointers because a widget may be destroyed along with a parent its
 * user gave it.
 */
#include "ui/PoolObjects.h"

#include "engine/Debug.h"

#include <algorithm>

void PoolObjects::OnCreate() {
    holder_ = std::make_unique<QWidget>();
    holder_->setObjectName("PoolObjects");
}

void PoolObjects::OnFirstRun() {
    startTask(CreatePool());
}

void PoolObjects::OnDestroy() {
    // The widgets users hold go with their parents; those still here go now.
    holder_.reset();
    poolDict.clear();
}

Task PoolObjects::CreatePool() {
    for (std::size_t index = 0; index < poolSettings.pools.size(); ++index) {
        // Copied, because the coroutine pauses below and a reference into the settings could go
        // stale if the list changed meanwhile.
        const Pool pool = poolSettings.pools[index];
        const auto first = std::find_if(poolSettings.pools.begin(), poolSettings.pools.end(),
                                        [&pool](const Pool& other) { return other.name == pool.name; });
        // Only the first entry of a name is filled: with pools A, B, A, the search for the third
        // finds index 0 instead of 2, so it is skipped.
        if (first != poolSettings.pools.begin() + static_cast<std::ptrdiff_t>(index)) {
            Debug::LogError("PoolObjects: a second pool named \"" + pool.name + "\" is skipped");
            continue;
        }
        // A request may have registered the pool and made some of its widgets already.
        Register(pool.name);
        // Looked up again on each pass, since requests may add widgets between frames. With a size
        // of 5 and 2 already made, 3 more follow.
        while (static_cast<int32_t>(poolDict.find(pool.name)->size()) < pool.size) {
            AddObject(pool);
            co_await nextFrame();
        }
    }
}

std::vector<QPointer<QWidget>>& PoolObjects::Register(const std::string& name) {
    return poolDict[name];
}

const Pool* PoolObjects::GetPoolByName(const std::string& name) const {
    const auto pool = std::find_if(poolSettings.pools.begin(), poolSettings.pools.end(),
                                   [&name](const Pool& listed) { return listed.name == name; });
    return pool == poolSettings.pools.end() ? nullptr : &*pool;
}

QWidget* PoolObjects::GetObject(const std::string& name) {
    if (!poolDict.contains(name)) {
        if (!GetPoolByName(name)) {
            Debug::LogWarning("PoolObjects: no pool named \"" + name + "\"");
            return nullptr;
        }
        // Asked for before the filling reached it: the pool starts with this request.
        Register(name);
    }
    QWidget* object = GetObjectOfPool(name);
    if (!object)
        return nullptr;
    // Showing clears the hidden flag even under the unshown holder, so the next request will not
    // hand out the same widget.
    object->show();
    object->raise();
    return object;
}

QWidget* PoolObjects::GetObjectOfPool(const std::string& name) {
    std::vector<QPointer<QWidget>>* objects = poolDict.find(name);
    if (!objects)
        return nullptr;
    // A widget destroyed with the parent a user gave it is gone from the pool.
    std::erase_if(*objects, [](const QPointer<QWidget>& object) { return object.isNull(); });
    // The flag tested is the widget's own. A row whose window is hidden is still in use, and a
    // test by isVisible would give it away a second time.
    for (const QPointer<QWidget>& object : *objects)
        if (object->isHidden())
            return object.data();
    return AddObject(name);
}

QWidget* PoolObjects::AddObject(const Pool& pool) {
    // There is no holder before OnCreate or after OnDestroy, and then nothing is made.
    if (!pool.prefab || !holder_)
        return nullptr;
    QWidget* object = pool.prefab(holder_.get());
    if (!object)
        return nullptr;
    object->setParent(holder_.get());
    // A child of an unshown parent does not count as hidden by itself, so without this call the
    // new widget would look taken.
    object->hide();
    Register(pool.name).push_back(object);
    return object;
}

QWidget* PoolObjects::AddObject(const std::string& name) {
    const Pool* pool = GetPoolByName(name);
    return pool ? AddObject(*pool) : nullptr;
}
