// Downloaded asset bundles as they lie on the device: the archive is opened through the resource names that lead to it,
// each of its files is decoded as every kind that its extension may be, and a template is built. The last byte says
// whether the input is the archive's bytes or only its files, which the target packs so that the fuzzer need not make
// valid archives: each file a name and its bytes, and its extension from the end. The list of the atlases that bundles
// depend on comes first.
#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <array>
#include <filesystem>

#include "FuzzSupport.h"
#include "net/content/DynamicLoader.h"
#include "platform/base/Files.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Bundle.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/skeleton/PartAtlas.h"
#include "platform/skeleton/SkeletonData.h"
#include "screen/ResUtil.h"

using namespace velmora;

namespace {

/// Resources under this folder are looked for in the bundle that the target writes.
constexpr std::string_view kFolder = "UI/Fuzz/";
constexpr std::array<std::string_view, 9> kExtensions{".xml",   ".svg",  ".png", ".wav", ".skeleton",
                                                      ".atlas", ".json", ".txt", ""};

std::filesystem::path bundleFile() {
    return DynamicLoader::folder() / (ResUtil::bundleNameOf(std::string(kFolder) + "x") + "ud");
}

/// A zip archive of these files, as the asset server packs a bundle.
void pack(FuzzedDataProvider& input, const std::filesystem::path& file) {
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) __builtin_trap();
    std::vector<std::string> contents;
    contents.reserve(16);
    for (int count = 0; count < 16 && input.remaining_bytes() > 0; ++count) {
        const std::string_view extension = kExtensions[input.ConsumeIntegralInRange<std::size_t>(0, 8)];
        const std::string name = input.ConsumeRandomLengthString(24) + std::string(extension);
        contents.push_back(input.ConsumeRandomLengthString(8192));
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    }
    if (zip_close(archive) != 0) zip_discard(archive);
}

void build(const Template& screen) {
    static SceneObject& root = SceneObject::create("FuzzRoot");
    screen.instantiate(&root);
    for (SceneObject* child : root.children())
        child->destroy();
    Scene::instance().step();
}

/// Every file of the bundle as every kind that takes its extension, as the screens would ask for it.
void findEverything(const std::vector<std::string>& files) {
    Resources& resources = Resources::instance();
    for (const std::string& file : files) {
        const std::string name = std::string(kFolder) + file.substr(0, file.rfind('.'));
        if (const auto screen = resources.find<Template>(name)) build(*screen);
        resources.find<Image>(name);
        resources.find<AudioClip>(name);
        resources.find<SkeletonData>(name);
        resources.find<PartAtlas>(name);
        resources.find<TextAsset>(name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::makeDataFolder("bundles");
    // As the application sets the resources up.
    ResUtil::useBundles(bind(&DynamicLoader::instance(), &DynamicLoader::getAssetBundle));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool isWhole = input.ConsumeBool();
    const std::filesystem::path file = bundleFile();
    std::filesystem::create_directories(file.parent_path());
    files::write(DynamicLoader::folder() / "used", input.ConsumeRandomLengthString(256));
    if (isWhole) {
        files::write(file, input.ConsumeRemainingBytesAsString());
    } else {
        pack(input, file);
    }

    std::vector<std::string> names;
    try {
        names = Bundle(file).files();
    } catch (const Error& error) {
        fuzz::note("No bundle", error.what());
    }
    findEverything(names);
    // Whatever the archive holds, it is read as the device finds it, and afterwards closed.
    DynamicLoader::instance().unLoadAllAssetsBundle();
    Resources::instance().clearCache();
    return 0;
}
