/*
 * Runs one pass that brings the listed configuration tables into the store. The list of change
 * times fills a queue, from which two chains take tables side by side: each tries the cached copy,
 * downloads if that is not current, installs the rows and only then takes the next table. The last
 * table installed finishes the pass, and the first failure ends it for both chains. Either way
 * cancel() destroys the pass, so its members must not be touched afterwards.
 */
#include "net/tables/PreLoaderModel.h"

#include <cctype>
#include <deque>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/ThreadUtil.h"
#include "foundation/time/TimeDelayUtil.h"
#include "net/Post.h"
#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "net/tables/TableReply.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Time.h"

namespace velmora {
namespace {

constexpr int kTablesAtOnce = 2;
// Counts the first download too: realLoad2() runs with 3, 2 and 1 attempts left, and then the pass
// stops.
constexpr int kDownloadAttempts = 3;

/// The name is that of the cache file too.
bool isTableName(std::string_view name) {
    // Without slashes and dots a name from the server cannot lead out of the data folder. The
    // parameter is unsigned because isalnum() is undefined for negative values.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::filesystem::path cacheFile(const ConfigChangeTime& table) {
    return folders::data() / table.configName;
}

std::string urlOf(ActionConfig::Action action) {
    return UrlConfig::SERVER_ROOT + std::string(action);
}

void logParseError(const ConfigChangeTime& table) {
    log::error("ct {} parse error and restart", table.configName);
}

}  // namespace

/// Every step is bound to the pass, so that one which is dropped hears no more.
class PreLoaderModel::Pass : public Tracked {
public:
    Pass(Callback done, CallbackOf<float> process) : done_(std::move(done)), process_(std::move(process)) {
        HttpClient::Instance().Request(urlOf(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES), {},
                                       bind(this, &Pass::takeList));
    }

private:
    using ReplyCallback = CallbackOf<const std::optional<TableReply>&>;

    void takeList(const Response& reply) {
        if (!reply.isSuccess()) return stopAt(reply);
        for (const auto& [name, time] : reply.data.members()) {
            if (time.GetJsonType() == JsonType::Null) continue;
            if (isTableName(name)) {
                // The digest of a table "item" stands under "item_md5". A table without one is
                // downloaded in every pass, since isCurrent() needs it.
                waiting_.push_back({name, time.toText(), reply.sys[name + "_md5"].toOptionalText()});
            } else {
                log::error("The server lists a table with the unusable name {}", name);
            }
        }
        total_ = int(waiting_.size());
        // With nothing to install, countInstalled() would never run to finish the pass.
        if (total_ == 0) return finish();
        for (int worker = 0; worker < kTablesAtOnce; ++worker)
            readNextSoon();
    }

    void readNextSoon() { TimeDelayUtil::instance().delaySeconds(0, bind(this, &Pass::ReadOneConfig)); }

    void ReadOneConfig() {
        // A chain ends here once the other has taken the last table.
        if (waiting_.empty()) return;
        const ConfigChangeTime table = waiting_.front();
        waiting_.pop_front();

        std::optional<std::string> cached = files::tryRead(cacheFile(table));
        if (!cached) return realLoad2(table, kDownloadAttempts);
        // The cache holds a reply's bytes as they came, so a copy is read just as a download is.
        parse(std::move(*cached), [this, table](const std::optional<TableReply>& copy) {
            if (!copy) logParseError(table);
            if (copy && copy->isCurrent(table)) return installData2(table, copy->rows());
            realLoad2(table, kDownloadAttempts);
        });
    }

    void realLoad2(const ConfigChangeTime& table, int attempts) {
        const auto received = [this, table, attempts](const Response& raw) {
            parse(raw.rawData, [this, table, attempts, bytes = raw.rawData](const std::optional<TableReply>& reply) {
                if (reply && isAsListed(table, *reply)) return takeDownload(table, *reply, bytes);
                if (!reply) logParseError(table);
                attempts > 1 ? realLoad2(table, attempts - 1) : stopAsDamaged();
            });
        };
        HttpClient::Instance().Request(urlOf(ActionConfig::CONFIGS_GETONETABLECONFIG),
                                       {{"table_name", table.configName}}, bind(this, received), true);
    }

    /// A reply that a bad line spoilt may still read, with rows other than those whose digest the list gave: they
    /// would be installed and kept, and a row that they lack would fail every screen and fight that needs it.
    static bool isAsListed(const ConfigChangeTime& table, const TableReply& reply) {
        // A refusal or a reply without a code has no rows to compare. It passes here so that
        // takeDownload() ends the pass with it, instead of the download being repeated.
        if (!reply.hasCode() || !Response{.code = reply.code()}.isSuccess() || reply.hasListedRows(table)) return true;
        log::warning("The rows of {} are not those that the list gave", table.configName);
        return false;
    }

    void takeDownload(const ConfigChangeTime& table, const TableReply& reply, std::string_view bytes) {
        if (!reply.hasCode()) return stopAsDamaged();
        const Response outcome{.code = reply.code(), .message = reply.message()};
        if (!outcome.isSuccess()) return stopAt(outcome);
        // A full disk costs only the next start's download.
        log::guarded([&] { files::write(cacheFile(table), bytes); });
        installData2(table, reply.rows());
    }

    void parse(std::string bytes, ReplyCallback then) {
        // The job fills this and the bound callback reads it. The job holds no pointer to the
        // pass, which may be gone before it ends.
        const auto reply = std::make_shared<std::optional<TableReply>>();
        ThreadUtil::instance().doThingInThread([reply, bytes = std::move(bytes)] { *reply = TableReply::read(bytes); },
                                               bind(this, [reply, then] { then(*reply); }),
                                               bind(this, &Pass::stopAsDamaged));
    }

    void installData2(const ConfigChangeTime& table, const JsonData& rows) {
        const std::string name = table.configName;
        ThreadUtil::instance().doThingInThread([name, rows] { tables().install(name, rows); },
                                               bind(this, [this, name, rows] { countInstalled(name, rows); }),
                                               bind(this, &Pass::stopAsDamaged));
    }

    void countInstalled(const std::string& name, const JsonData& rows) {
        // An error in a listener must not keep the table from being counted, or the pass would
        // never finish.
        log::guarded([&] { instance().tableInstalled(name, rows); });
        ++installed_;
        log::debug("loadConfigCount is {}", total_ - installed_);
        // The third of four tables reports 0.75.
        process_(float(installed_) / float(total_));
        installed_ == total_ ? finish() : readNextSoon();
    }

    // These three destroy the pass.
    void finish() {
        log::info("preloading finish time :{}", Time::realtime());
        // cancel() destroys done_, so a copy is called. Calling it last also lets it start a new
        // pass that this one does not cancel.
        const Callback done = done_;
        instance().cancel();
        done();
    }

    void stopAt(const Response& failure) {
        // The failure is read after the pass is gone, so it must not be one of the pass's members.
        instance().cancel();
        abandonStartUp(failure.message, failure.isLoginLost() ? MessageBox::kLogInAgain : MessageBox::kClose);
    }

    void stopAsDamaged() { stopAt({.message = lan("UI_config_damaged")}); }

    Callback done_;
    CallbackOf<float> process_;
    std::deque<ConfigChangeTime> waiting_;
    int total_ = 0;
    int installed_ = 0;
};

// Defined here because unique_ptr needs the complete Pass to destroy it.
PreLoaderModel::PreLoaderModel() = default;
PreLoaderModel::~PreLoaderModel() = default;

PreLoaderModel& PreLoaderModel::instance() {
    static PreLoaderModel model;
    return model;
}

void PreLoaderModel::loadConfig2(Callback ac, CallbackOf<float> process) {
    // The new pass is built, and its request made, before the assignment destroys the old one.
    pass_ = std::make_unique<Pass>(std::move(ac), std::move(process));
}

void PreLoaderModel::cancel() {
    pass_.reset();
}

}  // namespace velmora
