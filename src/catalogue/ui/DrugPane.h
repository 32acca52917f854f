#pragma once

#include <QSplitter>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QTextEdit;

namespace qm {

class AppDatabases;

class PictureView;
struct DrugPicture;

// The right side of the catalogue page: the picture and the description of the drug on
// display, with their menus. The description is saved when the user asks, before another
// drug takes the editor, and when the page is left; a save that fails is reported and the
// edit stays in the editor, still unsaved. The picture commands act on the drug selected
// in the catalogue tree, which the page names through setSelectedDrug().
class DrugPane : public QSplitter {
    Q_OBJECT
public:
    explicit DrugPane(AppDatabases &databases, QWidget *parent = nullptr);

    // Where the picture commands find their drug: the ID of the drug selected in the tree
    // (bringing the tree to the front), 0 when no drug is selected there.
    void setSelectedDrug(std::function<qint64()> selectedDrug) { m_selectedDrug = std::move(selectedDrug); }

    // Shows a drug's picture and description (an edited description is saved first; when
    // that fails, the edit stays and the drug is not shown).
    void showDrug(qint64 id);
    // The drug whose description the editor holds; 0 when none.
    qint64 shownDrugId() const { return m_shownDrugId; }

    // Saves an edited description. With tellUser, a failure is reported; either way it
    // answers false and the edit stays in the editor, still marked unsaved.
    [[nodiscard]] bool commitDescription(bool tellUser = true);
    // The user database is about to close: the edited description is saved, and the
    // editor lets go of its drug until the next one is shown. An edit that could not be
    // saved stays on screen, read-only, so it can still be copied.
    void releaseDatabase();
    // The drugs are gone from the catalogue: when one of them is on display, the editor
    // lets go of it and the picture goes.
    void forgetDrugs(const QList<qint64> &ids);

    PictureView *pictureView;
    QTextEdit *descriptionEdit;

    // The picture's menu.
    QMenu *pictureMenu;
    QAction *savePictureAction;
    QAction *changePictureAction;
    // The description's menu.
    QMenu *descriptionMenu;
    QAction *saveDescriptionAction;
    QAction *largerFontAction;
    QAction *smallerFontAction;
    QAction *copyAction;
    QAction *pasteAction;
    QAction *cutAction;
    QAction *undoAction;

    // Commands.
    void savePictureAs();
    void changePicture();
    void openPictureFullScreen();
    void saveDescription();
    void changeDescriptionFontSize(int deltaPoints);

private:
    void buildMenus();
    // The picture of the drug selected in the tree; none, with the message said, when it has none.
    std::optional<DrugPicture> selectedDrugPicture();
    // Empties the editor (unless keepText) and makes it read-only, bound to no drug.
    void unbindDescription(bool keepText = false);

    AppDatabases &m_databases;
    std::function<qint64()> m_selectedDrug;
    qint64 m_shownDrugId = 0;
};

} // namespace qm
