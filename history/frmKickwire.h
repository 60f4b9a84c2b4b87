#pragma once
// The weekly column laid out as a newspaper page: masthead, headline, notable scores, the main story
// and notable games of one issue, newest first, every earlier issue a back issue. Each column copies,
// prints and previews on its own toolbar.

#include "frames/ReferenceWindow.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;

namespace vtx::frames {
class RichTextPane;
}

namespace vtx::history {

class KickwireSection;

class frmKickwire : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmKickwire();
    ~frmKickwire() override;

    QComboBox *cboPubDate = nullptr;
    QLabel *picClose = nullptr;
    QLabel *lblLeftHeaderTitle = nullptr, *lblLeftHeader = nullptr;
    QLabel *lblRightHeaderTitle = nullptr, *lblRightHeader = nullptr;
    QLabel *lblScores = nullptr, *lblGames = nullptr, *lblCopyright = nullptr;
    frames::RichTextPane *rtfHeadline = nullptr;
    frames::RichTextPane *rtfScores = nullptr;
    frames::RichTextPane *rtfMainStory = nullptr;
    frames::RichTextPane *rtfGames = nullptr;
    std::array<platform::ToolBar *, 3> tbrExportCopy{};

    void Show_Issue();
    // The print title of section i (0 scores, 1 main story, 2 games).
    QString sectionTitle(int section) const;
    frames::RichTextPane *sectionPane(int section) const;
    // A section toolbar's button as the user clicks it.
    void sectionClick(int section, const QString &key);

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading Kickwire ..."); }
    void Load_Window() override;
    void Fill_Lists() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void issueChosen();

    QString m_Caption = QStringLiteral("Kickwire");
    std::array<std::unique_ptr<KickwireSection>, 3> m_Sections;
};

} // namespace vtx::history
