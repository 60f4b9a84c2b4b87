#pragma once
// The conference picker: an image combo over the conference list that keeps the chosen conference's id.
// It plays the drop-down sound on opening and the choice sound on every choice, and says which conference
// was chosen; filling it says nothing.
//
//   cbxConference = new ConferencePicker(this);
//   cbxConference->fill(start, {.collapsed = true, .withExtras = true, .withCustom = false});
//   connect(cbxConference, &ConferencePicker::conferenceChosen, this, [this](int id) { ... });

#include <QComboBox>

namespace vtx::frames {

class ConferencePicker : public QComboBox {
    Q_OBJECT
public:
    struct Options {
        bool collapsed = true;  // conferences only; false lists divisions under their conference
        bool withExtras = true; // "[All Conferences]" (id 0) and the custom conference (id 1) first
        bool withCustom = true; // false leaves the custom conference out of the extras
        bool withIndependents = true; // false leaves the independents (id 120) out
    };

    explicit ConferencePicker(QWidget *parent = nullptr);

    // Fills the list and selects the conference `selectId`, else the first item.
    void fill(int selectId, const Options &options);
    void fill(int selectId) { fill(selectId, Options{}); }
    // The chosen conference's id; -1 with nothing chosen.
    int conferenceId() const;
    // Chooses the conference; false (and the choice unchanged) when the list does not hold it.
    bool setConferenceId(int id);
    // The chosen item's text without the indent of a division.
    QString conferenceName() const;
    // Whether opening the list plays the drop-down sound (it does unless turned off).
    void setDropDownSound(bool on) { m_dropDownSound = on; }

signals:
    void conferenceChosen(int id);

protected:
    void showPopup() override;

private:
    bool m_filling = false;
    bool m_dropDownSound = true;
};

} // namespace vtx::frames
