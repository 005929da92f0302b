#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

class QueueLoader;
class WebRequest;

/// One update of the content folder from the asset server's manifest. It runs from when it is made until it finishes or
/// is destroyed. The applied manifest never lists a file that is not in place, so the game may be killed at any point.
class ContentUpdate : public Tracked {
public:
    struct Listeners {
        /// Before the first file changes.
        Callback closeFiles;
        CallbackOf<float> progress;
        /// Told whether the manifest was new. It may destroy the update.
        CallbackOf<bool> finished;
    };

    explicit ContentUpdate(Listeners listeners);
    ~ContentUpdate();

    bool isReplacingFiles() const { return isReplacingFiles_; }

private:
    void compare(const std::shared_ptr<WebRequest>& manifest);
    /// Notes the entries that `local` has in the same version, and gives the others that may be fetched.
    std::vector<JsonMember> changedEntries(const JsonData& local);
    void download(const std::vector<JsonMember>& entries);
    void finish();

    Listeners listeners_;
    std::string remoteFolder_;
    Ref<QueueLoader> manifestQueue_, fileQueue_;
    std::string remoteText_;
    JsonData remote_;
    /// The entries of `remote_` whose files are in place.
    JsonData applied_ = JsonData::object();
    bool isReplacingFiles_ = false;
};

}  // namespace velmora
