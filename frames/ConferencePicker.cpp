/*
 * Fills a combo box with conferences, removes the entries the caller did not ask for, and reports
 * a choice by its id. The id is kept in the item's tag, and lookups go by that tag instead of by
 * position. While m_filling is set, index changes are silent and emit nothing.
 */
#include "frames/ConferencePicker.h"

#include "core/Conferences.h"
#include "core/SoundEvents.h"
#include "platform/ui/HandlerGuard.h"

namespace vtx::frames {

ConferencePicker::ConferencePicker(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbxConference"));
    platform::connectHandler(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        core::Play_Sound(13);
        emit conferenceChosen(conferenceId());
    });
}

void ConferencePicker::fill(int selectId, const Options &options)
{
    m_filling = true;
    core::Fill_Conference_Combo(this, options.collapsed ? -1 : 0, selectId, options.withExtras ? -1 : 0, -1);
    // Going backwards keeps the indexes still to be visited valid when an item is removed.
    if (!options.withCustom)
        for (int i = count() - 1; i >= 0; --i)
            if (core::comboItemTag(this, i) == 1)
                removeItem(i);
    if (!options.withIndependents)
        for (int i = count() - 1; i >= 0; --i)
            if (core::comboItemTag(this, i) == 120)
                removeItem(i);
    // The removals may have moved or dropped the selected item, so the choice is made again; an
    // empty list keeps none.
    if (!setConferenceId(selectId) && count() > 0)
        setCurrentIndex(0);
    m_filling = false;
}

int ConferencePicker::conferenceId() const
{
    return currentIndex() < 0 ? -1 : core::comboItemTag(this, currentIndex());
}

bool ConferencePicker::setConferenceId(int id)
{
    for (int i = 0; i < count(); ++i)
        if (core::comboItemTag(this, i) == id) {
            // Outside a fill, a changed index sounds and emits here just as a user's choice does.
            setCurrentIndex(i);
            return true;
        }
    return false;
}

QString ConferencePicker::conferenceName() const
{
    return currentText().trimmed();
}

void ConferencePicker::showPopup()
{
    if (m_dropDownSound)
        core::Play_Sound(12);
    core::indentComboDivisions(this);
    QComboBox::showPopup();
}

} // namespace vtx::frames
