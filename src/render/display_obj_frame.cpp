// Making a frame: from art, or from the layout file.
#include "render/display_obj_frame.h"

#include <algorithm>

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "platform/display/bitmap_data.h"
#include "render/frame_picture.h"
#include "render/pages/preparing_modifier.h"
#include "render/pages/texture_pages.h"

namespace quendral {

void DisplayObjFrame::CreateFromMC(Clip& clip, double scale, const PreparingModifier& how, DisplayObj* parent) {
    // Both functions share one signature, so a pointer picks between them. The measured picture
    // carries no bitmap, which CreateFromPicture takes into account below.
    const auto make = GameSettings::loadTextureFiles ? FramePicture::Measure : FramePicture::Paint;
    CreateFromPicture(make(clip, scale, how), how, parent);
}

void DisplayObjFrame::CreateFromPicture(const FramePicture& picture, const PreparingModifier& how, DisplayObj* parent) {
    modifier = &how;
    parentDobj = parent;
    bitmapData = picture.bitmap;
    // A picture without a bitmap leaves both scales as they were, 1 on a fresh frame. With a
    // bitmap and a `how.scale` of 2, the inverse is 0.5, which turns frame pixels back into design
    // units.
    if (bitmapData) {
        modifierScale = how.scale;
        modifierOneOverScale = 1 / how.scale;
    }
    xoffset = picture.area.x;
    yoffset = picture.area.y;
    sourceRect = {0, 0, picture.area.width, picture.area.height};
    if (picture.blank) {
        Utils::traceerror("ERROR, mc frame 0 height or width");
    } else if (how.IsSeparateTexture()) {
        // The frame has the whole texture to itself, so its UV rectangle is known already. The
        // call must come after `sourceRect` is set, because the quad takes its size from there.
        MapTo(0, 0, 1, 1);
    }
    TexturePages::AddDobjFrame(this);
}

void DisplayObjFrame::CreateStandalone(std::shared_ptr<BitmapData> bitmap) {
    bitmapData = bitmap ? std::move(bitmap) : std::make_shared<BitmapData>(1, 1);
    xoffset = 0;
    yoffset = 0;
    // Reads the member, since the parameter may have been moved from.
    sourceRect = bitmapData->Bounds();
}

void DisplayObjFrame::ReUploadBitmap(std::shared_ptr<BitmapData> bitmap) {
    bitmapData = std::move(bitmap);
}

void DisplayObjFrame::Remove() {
    // Unregisters first, while the frame still has its bitmap and rectangle.
    TexturePages::RemoveDobjFrame(this);
    if (!bitmapData) return;
    bitmapData.reset();
    sourceRect = {};
    hasQuad = false;
}

void DisplayObjFrame::MapTo(double left, double top, double right, double bottom) {
    u0 = left;
    v0 = top;
    u1 = right;
    v1 = bottom;
    MakeVertexBuffer();
}

void DisplayObjFrame::MakeVertexBuffer() {
    const double w = sourceRect.width;
    const double h = sourceRect.height;
    // Corners run top-left, top-right, bottom-left, bottom-right, the order that `indices` and the
    // UV pairs below rely on.
    vertices = {0, 0, 1, w, 0, 1, 0, h, 1, w, h, 1};
    vertices_extra = {u0, v0, 1, 1, 1, u1, v0, 1, 1, 1, u0, v1, 1, 1, 1, u1, v1, 1, 1, 1};
    // One NaN or infinity spoils the whole sum, so a single test covers all six values. Until the
    // UVs are set, the frame has no quad.
    hasQuad = std::isfinite(w + h + u0 + v0 + u1 + v1);
}

bool DisplayObjFrame::IsDrawable() const {
    return hasQuad && s3dTexture && std::isfinite(xoffset + yoffset);
}

double DisplayObjFrame::Reach() const {
    double reach = 0;
    for (const double x : {xoffset, xoffset + sourceRect.width}) {
        // With offsets of -3 and -4 and a size of 3 by 4, the farthest corner is 5 pixels away. A
        // NaN distance loses the comparison inside std::max, so unset offsets leave the reach at
        // 0.
        for (const double y : {yoffset, yoffset + sourceRect.height}) reach = std::max(reach, std::hypot(x, y));
    }
    reach *= modifierOneOverScale;
    return std::isfinite(reach) ? reach : 0;
}

BitmapData* DisplayObjFrame::GetBitmapData() {
    // The page index starts at 0 even for a frame on no page, so the index alone proves nothing.
    // The page's texture must also be the frame's own before anything is cut from it.
    if (!bitmapData && GameSettings::usedebug && IsDrawable() &&
        TexturePages::GetTexture(s3dTexPageIndex) == s3dTexture.get()) {
        bitmapData = TexturePages::pages[s3dTexPageIndex]->CutOut(*this);
    }
    return bitmapData.get();
}

bool DisplayObjFrame::Load(const XmlNode& element) {
    const auto number = [&](const char* name, double fallback = 0) {
        return XmlHelper::GetAttrNumber(element.Attribute(name), fallback);
    };
    xoffset = number("xoffset");
    xoffsetxf = number("xoffsetxf");
    yoffset = number("yoffset");
    sourceRect = {number("sourceRectX"), number("sourceRectY"), number("sourceRectW"), number("sourceRectH")};
    // Falls back to 1 rather than 0, because the next line divides by it.
    modifierScale = number("modifierScale", 1);
    modifierOneOverScale = 1 / modifierScale;
    s3dTexPageIndex = ToInt(number("s3dTexPageIndex"));
    MapTo(number("u0"), number("v0"), number("u1"), number("v1"));

    // By now the other fields are filled in, but `s3dTexture` is untouched, so a fresh frame that
    // fails here stays undrawable.
    if (!HasIndex(TexturePages::pages, s3dTexPageIndex)) return false;
    s3dTexture = TexturePages::pages[s3dTexPageIndex]->s3dTexture;
    return true;
}

std::string DisplayObjFrame::Save() const {
    // The names must match those read by Load. The inverse scale is left out because Load derives
    // it.
    const std::pair<const char*, double> attributes[] = {
        {"xoffset", xoffset},
        {"xoffsetxf", xoffsetxf},
        {"yoffset", yoffset},
        {"sourceRectX", sourceRect.x},
        {"sourceRectY", sourceRect.y},
        {"sourceRectW", sourceRect.width},
        {"sourceRectH", sourceRect.height},
        {"modifierScale", modifierScale},
        {"s3dTexPageIndex", s3dTexPageIndex},
        {"u0", u0},
        {"v0", v0},
        {"u1", u1},
        {"v1", v1},
    };
    std::string text = "<frame ";
    for (const auto& [name, value] : attributes) text += XmlHelper::Attr(name, value);
    return text + "/>\n";
}

}  // namespace quendral
