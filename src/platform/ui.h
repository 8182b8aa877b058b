#pragma once
// How logic talks to the player. Logic never opens a window itself; the Qt
// implementation shows the program's own dialog pages, the test one records.

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The system message box, kept for error messages.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxIcon { None, Critical, Question, Exclamation, Information };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };

enum class PageMode { Picture, Medals, Question };

struct InformationPage {
    PageMode mode = PageMode::Picture;
    std::string heading;
    std::string text1;
    std::string text2;
    std::string picture;              // file name in "Nations\" (picture and question modes)
    std::vector<std::string> medals;  // file names in "Medals\" (medals mode)
};

struct PageAnswer {
    bool closed = false;    // the page was closed (Done, Accept, Decline, or it went away)
    bool accepted = false;  // question mode: Accept
    bool gone = false;      // the wait ended because the page was no longer loaded, not by the player
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual BoxAnswer messageBox(std::string_view text, BoxButtons buttons = BoxButtons::Ok,
                                 BoxIcon icon = BoxIcon::None, std::string_view title = {}) = 0;
    // A one-button message; returns when it has been read (or the program leaves).
    virtual void message(std::string_view text, bool large = false) = 0;
    // A Yes/No question; true for Yes. No wins, and leaving answers No.
    virtual bool confirm(std::string_view question) = 0;
    // A notice without buttons that stays up until closeNotice; a second call replaces the text.
    virtual void notice(std::string_view text) = 0;
    virtual void closeNotice() = 0;
    // The information page; returns when it is closed.
    virtual PageAnswer informationPage(const InformationPage& page) = 0;
};

} // namespace qel
