#pragma once
// The newspaper page's own handlers: filling it, its activation with the
// music and the day's two pictures, "Done" and the hover of "Done". The
// screen only shows; it forwards its events here.

#include "campaign/news_page_layout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

class NewsPageView {
public:
    virtual ~NewsPageView() = default;
    virtual void setControlVisible(NewsControl control, bool visible) = 0;
    // Loads a picture control; false when the file is no picture, and the
    // control then keeps what it showed.
    virtual bool loadPicture(NewsControl control, const std::filesystem::path& file) = 0;
    // Texts are the program's Windows-1252 bytes.
    virtual void setCaption(NewsControl control, std::string_view text) = 0;
    virtual void setDoneColour(BgrColour colour) = 0;
    // Unloads the page once the current handler has returned.
    virtual void unloadPage() = 0;
};

class NewsPage {
public:
    NewsPage(AppContext& context, NewsPageView& view) : m_context(context), m_view(view) {}

    // Fills the page with the two articles. A front page other than the
    // default heading hides the three decorations; the default heading
    // draws them afresh. Missing pictures are passed over.
    void DisplayData(const std::string& HeadingText1, const std::string& MessageText1,
                     const std::string& HeadingText2, const std::string& MessageText2);
    // The music, then the dated item's picture and the dead ace's photo.
    void Form_Activate();
    // "Done".
    void Exits_Click();
    // A mouse move over a control, or (empty) over the bare page.
    void mouseMove(std::optional<NewsControl> over);

private:
    void ShowNewsPictures();
    // Loads `name` from `folder` into `control`, or hides it when there is no
    // name, or a name that is not a bare file name.
    void showDataPicture(NewsControl control, std::string_view folder, const std::string& name, bool none);

    AppContext& m_context;
    NewsPageView& m_view;
};

// The number of a random decoration: CInt(r x spread + 1), in single precision.
int newsDecorationNumber(float r, int spread);

} // namespace qel
