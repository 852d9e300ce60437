#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

struct ObjParam;

// One row of the parameter panel, which shows and changes one entry of a list.
class EditParam_EditItem_Base : public std::enable_shared_from_this<EditParam_EditItem_Base> {
public:
    virtual ~EditParam_EditItem_Base() = default;

    void Setup(std::shared_ptr<ObjParameters> list, std::string_view name, const ObjParam& kind);

    std::shared_ptr<Clip> mc;

protected:
    virtual std::string_view ArtName() const = 0;
    // Shows the value and installs the handlers.
    virtual void Build() = 0;

    // An item whose panel has closed changes nothing any more.
    bool IsLive() const { return mc->IsOnStage(); }
    std::string Value() const;
    // Another entry of the same list, or "" where it has none or the selected items differ on it.
    std::string OtherValue(std::string_view otherName) const;
    // The selected items disagree on the value.
    bool IsGreyed() const;

    // Sets the entry and reports it, which may replace the panel. False for a text that could not be saved.
    bool Write(const std::string& value);

    void OnClick(std::string_view button, std::function<void()> action);
    const std::string& Name() const { return name; }

    const ObjParam* kind = nullptr;

private:
    std::shared_ptr<ObjParameters> list;
    std::string name;
};

}  // namespace quendral
