#pragma once

#include "engine/SceneInstance.h"
#include "engine/Task.h"
#include "utils/OrderedMap.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One named pool: the template its widgets are made from and how many are made in advance.
struct Pool {
    std::string name;
    // Makes one widget under the given parent.
    std::function<QWidget*(QWidget* parent)> prefab;
    int32_t size = 0;
};

// The pools, in the order they are filled.
struct PoolSettings {
    std::vector<Pool> pools;
};

// Named pools of ready-made row widgets, so that a list rebuilt on every change makes and destroys
// no widget. Users give a widget back by hiding it, wherever it sits; the next request shows the
// first hidden one again. The pools are filled one widget a frame, so the screen's start does not
// stall.
class PoolObjects : public SceneInstance<PoolObjects> {
public:
    explicit PoolObjects(PoolSettings settings = {}) : poolSettings(std::move(settings)) {}

    PoolSettings poolSettings;
    // Pool name to its widgets in the order they were made; filled from the first run on.
    OrderedMap<std::string, std::vector<QPointer<QWidget>>> poolDict;

    // A free widget of the pool, shown and moved to the end of its parent's children; the caller
    // then puts it where it needs it. A pool the filling has not reached yet is registered now.
    // Null for a name no pool has.
    QWidget* GetObject(const std::string& name);
    // The first hidden widget of the pool; when every one is in use, a new one (still hidden).
    QWidget* GetObjectOfPool(const std::string& name);
    // Makes a widget of the pool's template, hidden, under the pools' own holder, and lists it.
    QWidget* AddObject(const Pool& pool);
    QWidget* AddObject(const std::string& name);
    // The first pool of that name in the settings, or null.
    const Pool* GetPoolByName(const std::string& name) const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    Task CreatePool();
    std::vector<QPointer<QWidget>>& Register(const std::string& name);

    // The parent of widgets no user holds; never shown.
    std::unique_ptr<QWidget> holder_;
};
