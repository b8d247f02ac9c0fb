#!/usr/bin/python3
"""Every path that docs/architecture.md names in backticks exists: the guide from
a feature to its files stays true when files move. A path is a backticked word
with a slash in it; a '*' in it must match at least one file.

    architecturemap.py PROJECT_DIR
"""

import glob
import os
import re
import sys

root = sys.argv[1]
with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as guide:
    text = guide.read()
named = sorted(set(word for word in re.findall(r"`([^`\s]+)`", text) if "/" in word and not word.startswith("#")))
missing = [path for path in named if not glob.glob(os.path.join(root, path))]
for path in missing:
    print("docs/architecture.md names %s, which is not in the tree" % path)
print("%d paths named, %d missing" % (len(named), len(missing)))
sys.exit(1 if missing or not named else 0)
