/*
 * Turns a drag's URL list into local paths, all or nothing: one non-local URL empties the result.
 */
#include "qt/droppedfiles.h"

#include <QMimeData>
#include <QUrl>

QStringList LocalFilesOf(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}
