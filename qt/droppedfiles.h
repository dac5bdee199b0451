#pragma once
// Files dragged in from a file manager, which the window opens and the text
// area leaves alone.

#include <QStringList>

class QMimeData;

// The local files a drag carries, by path; empty when it carries anything else.
QStringList LocalFilesOf(const QMimeData* data);
