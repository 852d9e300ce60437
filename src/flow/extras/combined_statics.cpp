// Merges static objects into prebuilt triangle lists, which then take one draw call each.

#include <algorithm>

#include "flow/extras/game_extras.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

struct Group {
    int key;
    GameObjects::List members;
};

// In the order of their first members.
std::vector<Group> GroupStatics(int (*keyOf)(const GameObj&)) {
    std::vector<Group> groups;
    for (const auto& object : GameObjects::staticObjs) {
        // Frame 0 has to exist because the grouping by texture page reads its page index.
        if (!object->active || !object->dobj || !object->dobj->DoesFrameExist(0)) continue;
        const int key = keyOf(*object);
        const auto found = std::ranges::find(groups, key, &Group::key);
        (found == groups.end() ? groups.emplace_back(Group{key}) : *found).members.push_back(object.get());
    }
    return groups;
}

void AppendFrame(const GameObj& object, double scale) {
    object.dobj->AppendToVertexBufferRotScaled(ToInt(object.frame), nullptr, object.xpos, object.ypos, scale,
                                               object.dir);
}

void Combine(int (*keyOf)(const GameObj&), void (*append)(GameObj&)) {
    GameObjects::List combined;
    // The groups are complete before the first combined object is added, so a combined object
    // never becomes a member of a group itself.
    for (const Group& group : GroupStatics(keyOf)) {
        // The members are appended between this call and FinishCreateDobjVertexBuffer, whose
        // result is the index that the new object keeps. One group has to be finished before the
        // next is started.
        s3d::StartCreateDobjVertexBuffer();
        for (GameObj* member : group.members) append(*member);
        const GameObj& first = *group.members.front();
        // The members were appended at their own world positions, so the object that stands for
        // them sits at 0, 0. It has one depth for the whole group, that of the first member.
        GameObj* object = GameObjects::AddStaticObj(0, 0, ToInt(first.zpos));
        object->AddCombinedStaticObj();
        object->dobj = first.dobj;
        object->s3dTriListIndex = s3d::FinishCreateDobjVertexBuffer();
        combined.push_back(object);
    }
    for (const auto& object : GameObjects::staticObjs) {
        // The originals stay in the list but are switched off, as their triangles now belong to
        // the combined objects.
        if (std::ranges::find(combined, object.get()) == combined.end()) object->active = false;
    }
    // Static objects are drawn only through the grid's cells.
    for (RenderGridCell& cell : RenderGrid::cells) cell.objs.insert(cell.objs.end(), combined.begin(), combined.end());
}

}  // namespace

void GameExtras::MakeCombinedStaticsByTexturePage() {
    Combine([](const GameObj& object) { return object.dobj->GetFrame(0)->s3dTexPageIndex; },
            [](GameObj& object) {
                // An object with an append function of its own writes its triangles itself, and
                // its plain frame is not added on top.
                if (object.appendStaticFunction) return object.appendStaticFunction(object);
                AppendFrame(object, 1);
            });
}

void GameExtras::MakeCombinedStaticsByZpos() {
    Combine([](const GameObj& object) { return ToInt(object.zpos); },
            [](GameObj& object) { AppendFrame(object, object.scale); });
}

}  // namespace quendral
