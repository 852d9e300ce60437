// Making a graphic, and what it can be asked.
#include "render/display_obj.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "platform/core/log.h"
#include "platform/display/clip.h"
#include "render/pages/preparing_modifier.h"

namespace quendral {

DisplayObj::DisplayObj(std::shared_ptr<Clip> clip, double scale, const PreparingModifier& how,
                       const FrameCallback& frameCallback, std::string_view key)
    : modifier(&how), origMC(std::move(clip)), origName(key) {
    // Without a clip the graphic keeps its key and modifier, but has no frames and no instance
    // name.
    if (!origMC) return;
    name = origMC->name;
    // This type makes the frame objects without calling CreateFromMC, so nothing is baked into
    // them here.
    if (how.type == "skip_bitmap_create") {
        CreateBitmapsFromClip_Dummy(*origMC, frameCallback);
    } else {
        CreateBitmapsFromClip(*origMC, frameCallback, scale);
    }
}

// The step that both ways of reading a clip share. The clip counts its frames from 1 and this
// class from 0, so index 0 goes to clip frame 1. The callback runs after that move and before the
// caller bakes, so what it changes in the clip can show in the result.
DisplayObjFrame& DisplayObj::AddClipFrame(Clip& clip, int clipFrameIndex, const FrameCallback& frameCallback) {
    clip.GotoAndStop(clipFrameIndex + 1);
    if (frameCallback) frameCallback(clip);
    if (const std::string_view label = clip.CurrentFrameLabel(); !label.empty())
        labels.push_back({std::string(label), clipFrameIndex});
    // The reference stays good when more frames are added, because the vector moves only the
    // pointers and not the frames.
    return *frames.emplace_back(std::make_unique<DisplayObjFrame>());
}

void DisplayObj::CreateBitmapsFromClip(Clip& clip, const FrameCallback& frameCallback, double scale) {
    for (int i = 0; i < clip.TotalFrames(); ++i) {
        // BakesFrame also counts from 1. A frame that it refuses is not visited at all: it gets no
        // callback, no label and no place in the list.
        if (modifier->BakesFrame(i + 1))
            AddClipFrame(clip, i, frameCallback).CreateFromMC(clip, scale, *modifier, this);
    }
}

// Takes every frame of the clip without asking BakesFrame. The parent and the modifier are set by
// hand, since CreateFromMC, which is given both, is not called.
void DisplayObj::CreateBitmapsFromClip_Dummy(Clip& clip, const FrameCallback& frameCallback) {
    for (int i = 0; i < clip.TotalFrames(); ++i) {
        DisplayObjFrame& added = AddClipFrame(clip, i, frameCallback);
        added.parentDobj = this;
        added.modifier = modifier;
    }
}

// The frame objects stay in the list after Remove, so the frame count does not change. Without the
// clip, RenderAtRotScaled_Vector draws nothing from here on.
void DisplayObj::DisposeOf() {
    for (const auto& each : frames) each->Remove();
    origMC.reset();
}

// Frames and labels are added to those already present, so this is meant for a graphic that is
// still empty. The clip and the modifier are not touched.
void DisplayObj::Load(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    origName = XmlHelper::GetAttrString(element.Attribute("origName"));
    for (const XmlNode& child : element.Children("frame")) {
        if (!frames.emplace_back(std::make_unique<DisplayObjFrame>())->Load(child)) {
            // The failed frame keeps its place, so the indices of later frames and of the labels
            // still fit. The number in the message counts from 1.
            Log::Error(fmt::format("Graphic {}: frame {} names no texture page", origName, frames.size()));
        }
    }
    // Labels follow the frames, so that a reader that knows only frames passes them by.
    for (const XmlNode& child : element.Children("label")) {
        labels.push_back(
            {XmlHelper::GetAttrString(child.Attribute("name")), XmlHelper::GetAttrInt(child.Attribute("frame"))});
    }
}

std::string DisplayObj::Save() const {
    std::string text = "<object " + XmlHelper::Attr("flags", 0) +
                       XmlHelper::Attr("name", name.value_or("null").c_str()) +
                       XmlHelper::Attr("origName", origName.c_str()) + ">\n";
    for (const auto& each : frames) text += each->Save();
    for (const Label& label : labels) {
        text += "<label" + XmlHelper::Attr("name", label.labelName.c_str()) +
                XmlHelper::Attr("frame", label.frameIndex) + "/>\n";
    }
    return text + "</object>\n";
}

int DisplayObj::GetRandomFrame() const {
    // An empty list would give the range 0 to -1, so it is answered before the draw.
    return frames.empty() ? 0 : Utils::RandBetweenInt(0, GetNumFrames() - 1);
}

void DisplayObj::SetFrame(int f) {
    // With three frames, 7 becomes 2 and -4 becomes 0. The upper limit is applied last, so a
    // graphic without frames ends at -1, which names no frame.
    frame = std::min(std::max(f, 0), GetNumFrames() - 1);
}

BitmapData* DisplayObj::GetBitmapData(int i) const {
    return DoesFrameExist(i) ? frames[i]->GetBitmapData() : nullptr;
}

s3dTex* DisplayObj::GetTexture(int i) const {
    return DoesFrameExist(i) ? frames[i]->s3dTexture.get() : nullptr;
}

Rect DisplayObj::GetSourceRect(int i) const {
    return DoesFrameExist(i) ? frames[i]->sourceRect : Rect{};
}

int DisplayObj::GetWidth(int i) const {
    return ToInt(GetSourceRect(i).width);
}

int DisplayObj::GetHeight(int i) const {
    return ToInt(GetSourceRect(i).height);
}

double DisplayObj::GetXOffset(int i) const {
    return DoesFrameExist(i) ? frames[i]->xoffset : 0;
}

double DisplayObj::GetYOffset(int i) const {
    return DoesFrameExist(i) ? frames[i]->yoffset : 0;
}

double DisplayObj::GetXOffsetXF(int i) const {
    // NaN marks an offset that was not set, and the plain x offset then takes its place. A missing
    // frame ends there too and gives 0.
    return DoesFrameExist(i) && !std::isnan(frames[i]->xoffsetxf) ? frames[i]->xoffsetxf : GetXOffset(i);
}

std::string_view DisplayObj::GetLabelAtThisFrame(int i) const {
    // The first label with this index wins. The view points into the label list and is good only
    // until that list changes.
    const auto found = std::ranges::find(labels, i, &Label::frameIndex);
    return found != labels.end() ? std::string_view(found->labelName) : "";
}

int DisplayObj::GetFrameIndexLabel(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::labelName);
    // An unknown label gives 0, just as a label on the first frame does. DoesFrameIndexLabelExist
    // tells the two apart.
    return found != labels.end() ? found->frameIndex : 0;
}

bool DisplayObj::DoesFrameIndexLabelExist(std::string_view label) const {
    return std::ranges::find(labels, label, &Label::labelName) != labels.end();
}

}  // namespace quendral
