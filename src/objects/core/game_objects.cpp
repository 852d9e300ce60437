/*
 * Hands out, walks and takes back the records that hold a level's objects. An add call picks a
 * free record, and HandOut activates and initialises it. The passes and lookups then go by its
 * `active` flag, until KillObjects clears that and the record can serve again. `searchFrom` links
 * both ends: AddObj raises it and NoteFreed lowers it.
 */
#include "objects/core/game_objects.h"

#include <algorithm>
#include <utility>

#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/render_grid.h"
#include "platform/core/text.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// Also what `lastNearestDistance` reports when no object matches; a match this far away or farther
// is not found.
constexpr int farthestNearest = 999999;

GameObj& Grow(GameObjects::Pool& pool) {
    GameObj& object = *pool.emplace_back(std::make_unique<GameObj>());
    object.listIndex = Count(pool) - 1;
    // Room for the one body that most objects have, so that an object's first use of the record allocates nothing.
    object.phys_bodies.reserve(1);
    return object;
}

void Build(GameObjects::Pool& pool, int size) {
    pool.clear();
    while (Count(pool) < size) Grow(pool);
}

void FreeAll(GameObjects::Pool& pool) {
    for (int i = 0; i < Count(pool); ++i) {
        pool[i]->active = false;
        // Numbered afresh because CompactStatics reorders the static records without touching
        // their indices.
        pool[i]->listIndex = i;
        pool[i]->ForgetPhysics();
    }
}

// Records below `from` are not looked at, so the caller must know them to be in use; the static
// pool keeps no such mark and is searched from 0.
GameObj& FirstFree(GameObjects::Pool& pool, size_t from = 0) {
    for (size_t i = from; i < pool.size(); ++i) {
        ++GameObjects::recordsSearched;
        if (!pool[i]->active) return *pool[i];
    }
    return Grow(pool);
}

GameObj* HandOut(GameObj& object, double x, double y, double z) {
    object.active = true;
    object.xpos = object.startx = x;
    object.ypos = object.starty = y;
    object.zpos = object.startz = z;
    // Init leaves the position and start fields alone, so the values set above survive it.
    object.Init(0);
    return &object;
}

template <typename Test>
int CountIn(const GameObjects::Pool& pool, Test test) {
    return static_cast<int>(std::ranges::count_if(pool, [&](const auto& go) { return go->active && test(*go); }));
}

template <typename Test>
GameObj* FindFirst(Test test) {
    // The test must not add objects: a growing pool would invalidate this iteration, unlike the
    // index walk of ForEachActive.
    for (const auto& object : GameObjects::objs) {
        if (object->active && test(*object)) return object.get();
    }
    return nullptr;
}

template <typename Test>
GameObjects::List FindAll(Test test) {
    GameObjects::List found;
    // The pointers lead to pool records, not to lasting objects: once the sweep frees one, it may
    // come to hold another object.
    GameObjects::ForEachActive([&](GameObj& object) {
        if (test(object)) found.push_back(&object);
    });
    return found;
}

auto Named(std::string_view name) {
    // Captures the view and not the text, so the test must not outlive the caller's string.
    return [name](const GameObj& object) { return object.name == name; };
}

bool Any(const GameObj&) {
    return true;
}

}  // namespace

GameObjects::InitTexts::InitTexts(std::string_view params, std::string_view id,
                                  const std::shared_ptr<const ParsedParams>& parsed)
    : parsed(parsed), params(params), id(id) {
    if (parsed) return;
    ownParams = params;
    ownId = id;
}

void GameObjects::InitTexts::GiveTo(GameObj& object) {
    if (parsed) {
        object.initParams.assign(params);
        object.id.assign(id);
    } else {
        // The copies are moved out, so GiveTo serves one object only, and MakeCurrent has to read
        // the text from that object afterwards.
        object.initParams = std::move(ownParams);
        object.id = std::move(ownId);
    }
}

void GameObjects::InitTexts::MakeCurrent(const GameObj& object) const {
    if (parsed) {
        Utils::UseParams(parsed);
    } else {
        Utils::GetParams(object.initParams);
    }
}

void GameObjects::InitOnce(int dynamicPoolSize) {
    // The grid's items and cells point to records that Build destroys below, so they are emptied
    // first.
    RenderGrid::Clear();
    addList.clear();
    StartDrawList();
    zorderVect.reserve(dynamicPoolSize + Defs::maxStaticGameObjects);
    Build(objs, dynamicPoolSize);
    searchFrom = 0;
    Build(staticObjs, Defs::maxStaticGameObjects);
    dummyObject = std::make_unique<GameObj>();
    lastNearestDistance = 0;
    staticsRendered = staticsClipped = 0;
}

void GameObjects::ClearAll() {
    FreeAll(objs);
    FreeAll(staticObjs);
    searchFrom = 0;
}

GameObj* GameObjects::AddObj(double x, double y, double z) {
    GameObj& object = FirstFree(objs, std::min(searchFrom, objs.size()));
    // Everything below the record just taken is in use. With 0 to 4 taken and the mark at 5,
    // AddObj takes 5 and sets 6. If 2 is then freed, the mark drops to 2, and the next call takes
    // 2 and sets 3.
    searchFrom = static_cast<size_t>(object.listIndex) + 1;
    return HandOut(object, x, y, z);
}

GameObj* GameObjects::AddStaticObj(double x, double y, double z) {
    GameObj* object = HandOut(FirstFree(staticObjs), x, y, z);
    // Set after HandOut, as Init resets this flag.
    object->isStaticObject = true;
    return object;
}

// Leaves `searchFrom` as it is, since taking a record cannot free one below the mark.
// `dummyObject` belongs to neither pool, so no pass or lookup reaches it, and all callers that get
// it share it.
GameObj* GameObjects::AddObjAtEnd(double x, double y, double z) {
    for (int i = Count(objs) - 1; i >= 0; --i) {
        if (!objs[i]->active) return HandOut(*objs[i], x, y, z);
    }
    return dummyObject.get();
}

void GameObjects::NoteFreed(int listIndex) {
    // A negative index counts as 0, which makes the next search start at the front.
    searchFrom = std::min(searchFrom, static_cast<size_t>(std::max(listIndex, 0)));
}

void GameObjects::CompactStatics() {
    // The free records go to the end and are not destroyed, because the render grid may still point to them.
    std::ranges::stable_partition(staticObjs, [](const auto& object) { return object->active; });
}

void GameObjects::PreUpdateGOsBeforePhysics() {
    ForEachActive([](GameObj& object) {
        if (object.phys_bodies.size() != 1) return;
        object.oldxpos = object.xpos;
        object.oldypos = object.ypos;
        object.oldrot = object.dir;
    });
}

void GameObjects::UpdateGOsFromPhysics_Phys() {
    ForEachActive([](GameObj& object) {
        if (object.phys_bodies.size() != 1) return;
        if (object.updateFromPhysicsFunction) {
            // Passes a copy of the handle, so that it stays valid if the behaviour empties the
            // object's body list. The old pose and the position are then left to the slot.
            object.updateFromPhysicsFunction(object, Body(object.GetBody()));
            return;
        }
        object.oldxpos = object.xpos;
        object.oldypos = object.ypos;
        object.oldDir = object.dir;
        UpdateSingleGOsFromPhysics(&object);
        // Taken here because the helper above copies the position only.
        object.dir = object.GetBodyAngle(0);
    });
}

void GameObjects::UpdateSingleGOsFromPhysics(GameObj* go) {
    if (go->phys_bodies.empty()) return;
    const Point position = go->GetBody().Position();
    go->xpos = position.x;
    go->ypos = position.y;
}

void GameObjects::Update() {
    ForEachActive([](GameObj& object) { object.Update(); });
}

void GameObjects::UpdateWalkthroughObjects() {
    ForEachActive([](GameObj& object) {
        if (object.updateInWalkthrough) object.Update();
    });
}

void GameObjects::KillObjects() {
    ForEachActive([](GameObj& object) {
        if (!object.killed) return;
        // Freed before the removal function runs, so that function no longer finds the object by
        // lookup, and an AddObj inside it may be given this same record. `killed` stays set until
        // the next Init.
        object.active = false;
        NoteFreed(object.listIndex);
        object.removeFunction(object);
    });
}

void GameObjects::ClearAddList() {
    addList.clear();
}

void GameObjects::AddToAddList(std::function<void()> create) {
    addList.push_back(std::move(create));
}

void GameObjects::DoAddList() {
    // The size is read anew each time round, so what a creator queues still runs in this pass.
    for (size_t i = 0; i < addList.size(); ++i) {
        const auto create = std::move(addList[i]);  // taken out, as it may queue more; the list is cleared before reuse
        create();
    }
}

GameObj* GameObjects::GetGOByIndex(int index) {
    return HasIndex(objs, index) ? objs[index].get() : nullptr;
}

int GameObjects::CountActive() {
    return CountIn(objs, Any);
}

int GameObjects::CountStaticActive() {
    return CountIn(staticObjs, Any);
}

int GameObjects::CountByName(std::string_view name) {
    return CountIn(objs, Named(name));
}

GameObj* GameObjects::GetGameObjByName(std::string_view name) {
    return FindFirst(Named(name));
}

GameObj* GameObjects::GetGameObjById(std::string_view id) {
    return FindFirst([id](const GameObj& object) { return object.id == id; });
}

GameObj* GameObjects::GetGameObjByLineName(std::string_view lineId) {
    return FindFirst([lineId](const GameObj& go) { return go.linkedPhysLine && go.linkedPhysLine->id == lineId; });
}

GameObjects::List GameObjects::GetGameObjListByName(std::string_view name) {
    return FindAll(Named(name));
}

// Ordered by the names as listed and by pool order within each; a name listed twice gives its
// objects twice.
GameObjects::List GameObjects::GetGameObjListByNameList(std::string_view commaSeparatedNames) {
    List all;
    for (const std::string& name : Split(commaSeparatedNames, ',')) {
        const List found = GetGameObjListByName(name);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

GameObjects::List GameObjects::GetGameObjListByFlag(bool GameObj::*flag) {
    return FindAll([flag](const GameObj& object) { return object.*flag; });
}

GameObj* GameObjects::GetNearestGameObjByName(std::string_view name, double x, double y) {
    GameObj* nearest = nullptr;
    int best = farthestNearest;  // in whole units, so of two objects within the same unit the first wins
    ForEachActive([&](GameObj& object) {
        if (object.name != name) return;
        const double distance = Utils::DistBetweenPoints(x, y, object.xpos, object.ypos);
        // `best` holds the distance cut to whole units: after a match at 10.7 it is 10, so one at
        // 10.2 loses and one at 9.9 wins. An asker that bears the name itself is a candidate too,
        // at distance 0 from its own place.
        if (distance < best) {
            nearest = &object;
            best = ToInt(distance);
        }
    });
    lastNearestDistance = best;
    return nearest;
}

}  // namespace quendral
