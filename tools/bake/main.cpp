// The art baker: the build's authoring run, contact sheets, and the page converter. See docs/content.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <bit>

#include "authoring_run.h"
#include "contact_sheet.h"
#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/gpu/page_file.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"

namespace quendral {
namespace {

// Turns the error code that WriteFile hands back into a FatalError carrying the failure status, so
// that a caller can go on as if each write had worked and main ends the run when one did not.
void WriteOrFail(const std::filesystem::path& path, std::string_view bytes) {
    if (const std::error_code failure = WriteFile(path, bytes)) {
        throw FatalError(fmt::format("Cannot write {}: {}", path.string(), failure.message()), FatalError::failure);
    }
}

// A file that ReadFile cannot give becomes empty bytes here, so there is no separate error for it:
// whether there is a picture at all is left to Decode.
void ConvertPage(const std::filesystem::path& input, const std::filesystem::path& output) {
    const auto picture = BitmapData::Decode(ReadFile(input).value_or(""));
    // A power of two has exactly one bit set: a side of 256 passes, while 300 and 0 do not. The
    // picture must be tested first, as its sides are read through it, and the template argument is
    // there because has_single_bit takes unsigned types only.
    if (!picture || !std::has_single_bit<unsigned>(picture->Width()) ||
        !std::has_single_bit<unsigned>(picture->Height())) {
        throw FatalError(fmt::format("{} is not a picture whose sides are powers of two", input.string()));
    }
    WriteOrFail(output, PageFile::Pack(Texels::FromBitmap(*picture)).Bytes());
}

// A folder of art/ stands for all the assets in it.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        const std::vector<std::string> assets = Art::Names(name);
        // A name that is no folder yields no assets and is passed on as it stands, so that a
        // misspelt one still reaches MakeContactSheet and is refused there. Order and repeats are
        // kept.
        if (assets.empty()) expanded.push_back(name);
        expanded.insert(expanded.end(), assets.begin(), assets.end());
    }
    return expanded;
}

// The options are bound to local variables that the parse fills in, so nothing may read them
// before app.parse. The result is the exit status of the process.
int Run(int argc, char** argv) {
    CLI::App app("Turns Quendral's art into texture pages.");
    // Falling through lets --source stand after the subcommand's name as well as before it. It is
    // set before the subcommands are added because they inherit it on creation.
    app.require_subcommand(1)->fallthrough();
    std::filesystem::path source = ".";
    app.add_option("--source", source, "The folder that holds art/ and data/")->check(CLI::ExistingDirectory);

    AuthoringOptions authoring;
    CLI::App* pages = app.add_subcommand("pages", "Bake the pages, the graphics layout and the font");
    pages->add_option("--font", authoring.font, "The typeface's file")->required();
    pages->add_option("-o,--output", authoring.output, "The folder to write into")->required();
    pages->add_option("--cache", authoring.cache, "A folder in which painted frames are kept between runs");
    pages->add_flag("--strict", authoring.strict, "Fail when an asset is missing or a frame fits no page");
    pages->add_flag("--pictures", authoring.pictures, "Also write each page as a PNG file");

    // Shared by two subcommands: the default serves the sheet alone, since convert requires its
    // own -o.
    std::filesystem::path output = "sheet.png";
    ContactSheetOptions contact;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of assets");
    sheet->add_option("names", contact.names, "Assets, or folders of art/")->required();
    sheet->add_option("-o,--output", output, "The PNG file to write");
    sheet->add_option("--scale", contact.scale, "Pixels to a design unit")->check(CLI::Range(0.1, 16.0));
    sheet->add_option("--width", contact.width, "Where rows break")->check(CLI::Range(100, 8000));
    sheet->add_option("--background", contact.background, "A colour, as 0xRRGGBB");

    std::filesystem::path input;
    CLI::App* convert = app.add_subcommand("convert", "Turn a page's picture into a page file");
    // No variable is bound to the mode or to -n: they are checked and then dropped, and
    // ConvertPage does the same work for either mode.
    convert->add_option("mode", "e for Android or p for iOS; both take plain pages")
        ->required()
        ->check(CLI::IsMember({"e", "p"}));
    convert->add_option("-i", input, "The picture")->required();
    convert->add_option("-o", output, "The page file")->required();
    convert->add_option("-n", "The mip levels; a page has only the top one")->check(CLI::IsMember({"0,0"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a parse error too, one whose exit code is 0. The
        // codes of real errors are all folded into badInput.
        return app.exit(error) == 0 ? 0 : FatalError::badInput;
    }

    // Converting needs nothing but the two paths given, so it is done before the folders are
    // mounted and works without them.
    if (convert->parsed()) {
        ConvertPage(input, output);
        return 0;
    }
    // The mount has to follow the parse, which sets the source, and come before the art is looked
    // up by name.
    for (const char* folder : {"art", "data"}) Package::Mount(folder, source / folder);
    if (pages->parsed()) return RunAuthoring(authoring) ? 0 : FatalError::failure;
    // Exactly one subcommand is required, so with the other two ruled out this is the sheet.
    contact.names = ExpandFolders(contact.names);
    WriteOrFail(output, MakeContactSheet(contact).EncodePng());
    return 0;
}

}  // namespace
}  // namespace quendral

int main(int argc, char** argv) {
    try {
        return quendral::Run(argc, argv);
    } catch (const quendral::FatalError& error) {
        // A FatalError brings the exit status chosen where it was thrown; errors of the standard
        // file functions have none and count as a plain failure.
        quendral::Log::Error(error.what());
        return error.status;
    } catch (const std::filesystem::filesystem_error& error) {
        quendral::Log::Error(error.what());
        return quendral::FatalError::failure;
    }
}
