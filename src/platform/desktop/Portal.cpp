/*
 * Sends requests to the desktop portal through libportal and brings the replies back to the game.
 * Connect sets up the session on first use, Expect stores what to do with a reply, and OnReply
 * runs it. GLib has no loop of its own here: AwaitReplies posts itself to the mailbox and drives
 * GLib's main context while requests are open. The picker and the launcher are thin layers over
 * one shared Portal.
 */
#include "platform/desktop/Portal.h"

#include <fmt/format.h>
#include <libportal/portal.h>

#include <list>
#include <utility>

#include "platform/Mailbox.h"
#include "platform/Web.h"

namespace Platform {
namespace {

using Outcome = PicturePicker::Result::Outcome;
using Reply = std::function<void(XdpPortal*, GAsyncResult*)>;

const ErrorText NoPortal = "no desktop portal is running (xdg-desktop-portal)";

// Like the tests below, this is false for a null error, so it can be asked before checking for
// one.
bool IsCancelled(const GError* error) {
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

bool IsNoPortal(const GError* error) {
    return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
}

/// Nothing could take the request: there is no portal, or one without that part.
bool IsUnavailable(const GError* error) {
    return IsNoPortal(error) || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_INTERFACE) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD);
}

ErrorText Describe(const GError* error) {
    return IsNoPortal(error) ? NoPortal : error->message;
}

// A cancelled dialog, or a choice without files, gives a default Result with no error text. Only
// the first file of a choice is used.
PicturePicker::Result ReadChoice(XdpPortal* portal, GAsyncResult* result) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) choice = xdp_portal_open_file_finish(portal, result, &error);
    if (IsCancelled(error)) return {};
    if (error)
        return {.outcome = IsUnavailable(error) ? Outcome::Unavailable : Outcome::Failed, .error = Describe(error)};

    // The array is ours to free, but its strings belong to `choice`, which must therefore live as
    // long as they are read.
    g_autofree const char** uris = nullptr;
    if (!choice || !g_variant_lookup(choice, "uris", "^a&s", &uris) || !uris[0]) return {};
    // Gives null for a URI that is not a local file.
    g_autofree char* path = g_filename_from_uri(uris[0], nullptr, nullptr);
    if (!path) return {.outcome = Outcome::Failed, .error = "the picture is not a local file"};
    return {.outcome = Outcome::Picked, .path = path};
}

std::string FileUri(const std::filesystem::path& path) {
    return "file://" + PercentEncode(std::filesystem::absolute(path).string(), "/");
}

}  // namespace

struct Portal::Connection {
    // One call in flight. GLib gets its address as user data, so requests sit in a list, where
    // adding or removing others does not move them.
    struct Request {
        Connection& connection;
        Reply reply;
    };

    /// The user data for OnReply.
    void* Expect(Reply reply) { return &requests.emplace_back(Request{*this, std::move(reply)}); }

    static void OnReply(GObject*, GAsyncResult* result, void* data) {
        const Request* request = static_cast<Request*>(data);
        Connection& connection = request->connection;
        request->reply(connection.portal, result);
        // Removal comes after the reply has run, because the function being run is stored in the
        // request. The reply may itself add new requests.
        connection.requests.remove_if([&](const Request& each) { return &each == request; });
    }

    ~Connection() { g_object_unref(portal); }

    XdpPortal* portal = xdp_portal_new();
    std::list<Request> requests;
    // True while a turn of AwaitReplies waits in the mailbox.
    bool awaiting = false;
};

Portal::Portal(Mailbox& mailbox) : _mailbox(mailbox) {}

Portal::~Portal() {
    // The portal drops the requests of a program that has ended, such as the store link opened just before quitting.
    const gint64 deadline = g_get_monotonic_time() + G_USEC_PER_SEC;
    // Waits a second at most. Replies that arrive here still post to the mailbox, so it must
    // outlive the portal.
    while (_connection && !_connection->requests.empty() && g_get_monotonic_time() < deadline) {
        // Does not block, so the deadline is checked again after a pause of five milliseconds at
        // the longest when nothing was ready.
        if (!g_main_context_iteration(nullptr, false)) g_usleep(5000);
    }
}

bool Portal::Connect() {
    if (_connection) return true;
    // The portal library aborts the process when there is no session bus, so look for one first.
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    // Nothing is stored on failure, so the next request looks for the bus again.
    if (!bus) return false;
    // By default GLib ends the process when the session bus closes. The connection is shared
    // within the process, so this setting covers the portal library too.
    g_dbus_connection_set_exit_on_close(bus, false);
    _connection = std::make_unique<Connection>();
    return true;
}

void Portal::AwaitReplies() {
    // The order matters: with no requests the flag must stay clear, or the next request would
    // never be listened for. With the flag set a turn is already queued, and a second would be too
    // many.
    if (_connection->requests.empty() || std::exchange(_connection->awaiting, true)) return;
    _mailbox.Post([this] {
        // Cleared before the replies run, so that a request made by one of them, or the call
        // below, can queue the next turn. Whichever comes second finds the flag set and returns.
        _connection->awaiting = false;
        while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, false);
        AwaitReplies();
    });
}

void Portal::ChoosePicture(std::function<void(PicturePicker::Result)> answer) {
    if (!Connect()) {
        return _mailbox.Answer(answer, PicturePicker::Result{.outcome = Outcome::Unavailable, .error = NoPortal});
    }
    GVariant* filters = g_variant_new_parsed("[('PNG, JPEG', [(@u 1, 'image/png'), (@u 1, 'image/jpeg')])]");
    xdp_portal_open_file(
        _connection->portal, nullptr, "", filters, nullptr, nullptr, XDP_OPEN_FILE_FLAG_NONE, nullptr,
        Connection::OnReply,
        _connection->Expect([this, answer = std::move(answer)](XdpPortal* portal, GAsyncResult* result) {
            _mailbox.Answer(answer, ReadChoice(portal, result));
        }));
    AwaitReplies();
}

// Success and a cancelled dialog are both silent; `failed` hears only of real errors, and through
// the mailbox even when there is no connection.
void Portal::Open(const std::string& uri, bool ask, std::function<void(ErrorText, bool isUnavailable)> failed) {
    if (!Connect()) return _mailbox.Answer(failed, NoPortal, true);
    void* request = _connection->Expect([this, failed = std::move(failed)](XdpPortal* portal, GAsyncResult* result) {
        g_autoptr(GError) error = nullptr;
        xdp_portal_open_uri_finish(portal, result, &error);
        if (error && !IsCancelled(error)) _mailbox.Answer(failed, Describe(error), IsUnavailable(error));
    });
    // D-Bus accepts only valid UTF-8 in strings, so invalid bytes are replaced in a copy.
    g_autofree char* validUri = g_utf8_make_valid(uri.c_str(), -1);
    xdp_portal_open_uri(_connection->portal, nullptr, validUri, ask ? XDP_OPEN_URI_FLAG_ASK : XDP_OPEN_URI_FLAG_NONE,
                        nullptr, Connection::OnReply, request);
    AwaitReplies();
}

void Portal::Notify(const std::string& id, const std::string& title, const std::string& message) {
    // Captures copies, since it may run after Notify has returned and its arguments are gone.
    const auto fail = [=](const ErrorText& error) {
        fmt::print(stderr, "Cannot show the notification \"{}: {}\": {}\n", title, message, error);
    };
    if (!Connect()) return fail(NoPortal);
    void* request = _connection->Expect([=](XdpPortal* portal, GAsyncResult* result) {
        g_autoptr(GError) error = nullptr;
        xdp_portal_add_notification_finish(portal, result, &error);
        if (error) fail(Describe(error));
    });
    // The texts go in as values for `%s`, so quotes or braces in them cannot change the structure.
    GVariant* notification = g_variant_new_parsed("{'title': <%s>, 'body': <%s>}", title.c_str(), message.c_str());
    xdp_portal_add_notification(_connection->portal, id.c_str(), notification, XDP_NOTIFICATION_FLAG_NONE, nullptr,
                                Connection::OnReply, request);
    AwaitReplies();
}

void PortalPicker::Pick(bool cropSquare, std::function<void(const Result&)> answer) {
    _portal->ChoosePicture([=](Result result) {
        // The mark leaves the cropping to whoever receives the picture. It is set whatever the
        // outcome.
        result.needsCrop = cropSquare;
        if (!result.error.empty()) result.error = "Cannot choose a picture: " + result.error;
        answer(result);
    });
}

void PortalLauncher::Share(const Sharing& sharing, Failed failed) {
    Open(FileUri(sharing.file), true, Missing::ShareSheet, std::move(failed));
}

void PortalLauncher::OpenSettingsPage(Failed failed) {
    Open(FileUri(_galleryRoot), false, Missing::SettingsPage, std::move(failed));
}

void PortalLauncher::OpenFile(const std::filesystem::path& file) {
    // No callback is given, so a failure goes to the reporting functions with an empty one.
    Open(FileUri(file), false, Missing::Link, {});
}

void PortalLauncher::OpenCheckedLink(const std::string& url, Failed failed) {
    Open(url, false, Missing::Link, std::move(failed));
}

void PortalLauncher::Open(const std::string& uri, bool ask, Missing what, Failed failed) {
    // The launcher outlives every answer: the device delivers them while it has its services.
    _portal->Open(uri, ask, [this, uri, what, failed = std::move(failed)](const ErrorText& error, bool isUnavailable) {
        const ErrorText line = "Cannot open " + uri + ": " + error;
        // An unavailable portal is reported as the missing feature `what`, any other failure as
        // the plain line.
        isUnavailable ? ReportMissing(what, failed, line) : Report(failed, line);
    });
}

}  // namespace Platform
