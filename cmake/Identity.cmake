# How the programs are known to the desktop: the menu entry's file name (also
# the AppStream id and the icon's name) and the class of their windows. The
# programs get them from here, so they cannot drift from the installed files.
set(BRENOVA_DESKTOP_ID cat.brenova.brenova)
set(BRENOVA_WINDOW_CLASS Brenova)
# The day the version in project() was released.
set(BRENOVA_RELEASE_DATE 2026-12-22)
