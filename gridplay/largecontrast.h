#pragma once
// «Крупно и контрастно»: the pupil's choice, kept for the user, of windows as
// large as the screen takes and of wrong cells marked by a shape as well as by
// their colour. The marks also show when the desktop asks for high contrast.

namespace gridplay {

bool largeAndContrastChosen();
void chooseLargeAndContrast(bool on);

// Qt 6.4 tells no wish for contrast (QStyleHints has no contrast preference),
// so it is read from the name of the desktop's theme in GTK_THEME, where GNOME
// names its high-contrast themes ("HighContrast", "HighContrastInverse").
bool desktopAsksHighContrast();

} // namespace gridplay
