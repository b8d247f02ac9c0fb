#pragma once
// One window at a time keeps a pupil's progress on a crossword: a second window
// on the same progress would overwrite the first one's letters with its own.
// The lock is a file beside the progress file, held while the window is open;
// one left by a killed program is taken over.

#include <QLockFile>
#include <QString>

namespace gridplay {

class ProgressLock {
public:
    explicit ProgressLock(const QString &progressPath);

    // False while another window, of this program or another one, holds it. A
    // folder that takes no lock file is no reason to refuse: the saves there
    // fail and say so.
    bool take();

private:
    QString folder_;
    QLockFile lock_;
};

} // namespace gridplay
