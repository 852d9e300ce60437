// The frame's list of objects to draw, and its order.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "flow/game.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "render/gpu/s3d.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// A stable sort by one byte of the key.
void SortByByte(const GameObjects::List& from, GameObjects::List& to, int shift) {
    const auto bucketOf = [shift](const GameObj* object) { return (object->zposInt >> shift) & 0xff; };
    std::array<int, 256> next{};
    for (const GameObj* object : from) ++next[bucketOf(object)];
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0);
    to.resize(from.size());
    for (GameObj* object : from) to[next[bucketOf(object)]++] = object;
}

// False when the object is clipped.
bool Enter(GameObj& object) {
    if (object.TestClip()) return false;
    object.zposInt = ToInt(object.zpos - GameObj::frontmostDepth);
    object.drawList = GameObjects::drawListNumber;
    GameObjects::zorderVect.push_back(&object);
    return true;
}

void PrintObjectInfo(int number, const GameObj& object) {
    std::string line = fmt::format("GO {}: [{}][ z{}]", number, object.name, object.zposInt);
    if (object.physobj != nullptr) line += fmt::format("  [physobj {}]", object.physobj->name);
    if (object.linkedPhysLine != nullptr) {
        const PolyMaterial* material = object.linkedPhysLine->GetCurrentPolyMaterial();
        line += fmt::format("  [line {}]", material != nullptr ? material->name : "");
    }
    Utils::print(line);
}

}  // namespace

void GameObjects::StartDrawList() {
    zorderVect.clear();
    ++drawListNumber;
}

void GameObjects::Render(BitmapData* target) {
    StartDrawList();
    ForEachActive(Enter);

    staticsRendered = staticsClipped = 0;
    if (const RenderGridCell* cell = RenderGrid::GetPlayerCell()) {
        for (GameObj* object : cell->objs) {
            // The grid also makes surface strips, which live in the dynamic pool and are listed already.
            if (object->active && object->isStaticObject) ++(Enter(*object) ? staticsRendered : staticsClipped);
        }
    }

    if (target == nullptr && !s3d::CanDraw()) {
        // Nothing takes the draws, so their order and the default draw, which changes nothing but the picture, are
        // left out. A render of an object's own may change the object too, and still runs.
        for (GameObj* object : zorderVect) {
            if (object->renderFunction) object->Render(target);
        }
    } else {
        RadixSort(zorderVect);
        for (GameObj* object : zorderVect) object->Render(target);
    }

    if (Game::usedebug && KeyReader::Down(KeyReader::KEY_SHIFT) && KeyReader::Pressed(KeyReader::KEY_G)) {
        DisplayRenderListInfoSnapshot();
    }
}

void GameObjects::RadixSort(List& list) {
    static List byLowByte;  // kept, so that a frame allocates nothing
    byLowByte.reserve(list.capacity());
    SortByByte(list, byLowByte, 0);
    SortByByte(byLowByte, list, 8);
    std::ranges::reverse(list);
}

void GameObjects::InsertionSort(List& list) {
    std::ranges::stable_sort(list, std::greater(), &GameObj::zpos);
}

int GameObjects::zcompare(Point a, Point b) {
    if (a.y > b.y) return -1;
    return a.y < b.y ? 1 : 0;
}

void GameObjects::DisplayAllObjectInfoSnapshot() {
    int number = 0;
    ForEachActive([&](const GameObj& object) { PrintObjectInfo(number++, object); });
}

void GameObjects::DisplayRenderListInfoSnapshot() {
    for (int i = 0; i < Count(zorderVect); ++i) {
        if (zorderVect[i]->active) PrintObjectInfo(i, *zorderVect[i]);
    }
}

}  // namespace quendral
