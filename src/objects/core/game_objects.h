// The store of a level's objects: a dynamic pool for those that update, and a static one for scenery that only draws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/core/game_obj.h"

namespace quendral {

struct ParsedParams;

class GameObjects {
public:
    // The parameter text and id of a new object. They may belong to the pool record that is about to be reused, so
    // they are copied before it is taken, unless they come parsed with the level item that owns them.
    class InitTexts {
    public:
        InitTexts(std::string_view params, std::string_view id, const std::shared_ptr<const ParsedParams>& parsed);
        void GiveTo(GameObj& object);
        // Makes the object's parameters the current table.
        void MakeCurrent(const GameObj& object) const;

    private:
        std::shared_ptr<const ParsedParams> parsed;
        std::string_view params;
        std::string_view id;
        std::string ownParams;
        std::string ownId;
    };

    // Records never move, but a pool may grow at any AddObj: walk it by index or with ForEachActive.
    using Pool = std::vector<std::unique_ptr<GameObj>>;
    using List = std::vector<GameObj*>;

    static void InitOnce(int dynamicPoolSize);
    // Frees every record without running removal functions. The bodies are left to their space.
    static void ClearAll();

    // The lowest free record, freshly initialised. A full pool grows, so the answer is never null.
    static GameObj* AddObj(double x, double y, double z);
    static GameObj* AddStaticObj(double x, double y, double z);
    // The highest free record; a full pool answers with `dummyObject`.
    static GameObj* AddObjAtEnd(double x, double y, double z);
    static void CompactStatics();
    // Whatever takes a record out of use gives its list index here, so that the next AddObj still finds the lowest free
    // one. An index of the static pool only makes that search start lower.
    static void NoteFreed(int listIndex);

    // Visits the active dynamic objects in pool order, those added meanwhile in later records included.
    template <typename Visitor>
    static void ForEachActive(Visitor visit) {
        for (size_t i = 0; i < objs.size(); ++i) {
            if (objs[i]->active) visit(*objs[i]);
        }
    }

    // The passes of one update, in their order.
    static void PreUpdateGOsBeforePhysics();
    static void UpdateGOsFromPhysics_Phys();
    static void ClearAddList();
    static void Update();
    static void KillObjects();
    static void DoAddList();

    static void UpdateWalkthroughObjects();
    static void UpdateSingleGOsFromPhysics(GameObj* go);
    // Runs after the sweep. What is queued before this update's ClearAddList, as from a hit slot, is dropped.
    static void AddToAddList(std::function<void()> create);

    // Lookups see the active objects of the dynamic pool only, in pool order.
    static GameObj* GetGOByIndex(int index);  // active or not; null outside the pool
    static int CountActive();
    static int CountStaticActive();
    static int CountByName(std::string_view name);
    static GameObj* GetGameObjByName(std::string_view name);
    static GameObj* GetGameObjById(std::string_view id);
    static GameObj* GetGameObjByLineName(std::string_view lineId);
    static List GetGameObjListByName(std::string_view name);
    static List GetGameObjVectorByName(std::string_view name) { return GetGameObjListByName(name); }
    static List GetGameObjListByNameList(std::string_view commaSeparatedNames);
    static List GetGameObjListByFlag(bool GameObj::*flag);
    static GameObj* GetNearestGameObjByName(std::string_view name, double x, double y);

    // Draws the dynamic objects and the static ones of the driven vehicle's grid cell, farthest first.
    static void Render(BitmapData* target);
    // Whether the object is in the last frame's draw list, found without searching it.
    static bool IsInDrawList(const GameObj& object) { return object.drawList == drawListNumber; }
    // Largest key first, by the low 16 bits of zposInt. Of equal keys the one listed first comes last, and so on top.
    static void RadixSort(List& list);
    // Largest zpos first; equal depths keep their order.
    static void InsertionSort(List& list);
    static int zcompare(Point a, Point b);

    static void DisplayAllObjectInfoSnapshot();
    static void DisplayRenderListInfoSnapshot();

    static inline Pool objs;
    static inline Pool staticObjs;
    static inline std::unique_ptr<GameObj> dummyObject;
    static inline List zorderVect;              // what the last frame drew, in order
    static inline unsigned drawListNumber = 0;  // counts the lists begun, so that each marks its objects afresh
    static inline double lastNearestDistance = 0;
    static inline int staticsRendered = 0;
    static inline int staticsClipped = 0;
    static inline int64_t recordsSearched = 0;  // by AddObj: the cost of a level's start grows with it

private:
    static inline std::vector<std::function<void()>> addList;
    // Every record of `objs` below this is in use. A level that places many objects would otherwise search its whole
    // pool for each new one, in time that grows with the square of their number.
    static inline size_t searchFrom = 0;

    static void StartDrawList();
};

}  // namespace quendral
