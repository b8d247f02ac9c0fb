// SCORM 1.2: inside a learning platform the page reports the solving to the
// platform's run-time, the object API of a window above it. Without one the
// page is the offline page and nothing here runs. This script comes before the
// page's own: the entries are kept apart for each learner the platform names,
// since pupils may share a computer and its browser.
"use strict";

(() => {
  // The standard's search: up through the parents, then from the opener.
  function apiAbove(start) {
    let win = start;
    for (let tries = 0; win && tries < 10; ++tries) {
      try {
        if (win.API) return win.API;
      } catch (e) {
        return null; // a window of another site: no platform of ours above it
      }
      if (!win.parent || win.parent === win) return null;
      win = win.parent;
    }
    return null;
  }

  const api = apiAbove(window) || (window.opener ? apiAbove(window.opener) : null);
  if (api === null || String(api.LMSInitialize("")) !== "true") return;
  window.GridPageOptions = { storageKeySuffix: ":" + api.LMSGetValue("cmi.core.student_id") };

  const started = Date.now();
  let reportedAttempts = 0;
  let status = "";
  let finished = false;

  const set = (name, value) => api.LMSSetValue(name, String(value));

  // HHHH:MM:SS.SS, as cmi.core.session_time is written.
  function sessionTime(milliseconds) {
    const hundredths = Math.floor(milliseconds / 10);
    const pad = (n, width) => String(n).padStart(width, "0");
    return pad(Math.min(9999, Math.floor(hundredths / 360000)), 2) + ":"
      + pad(Math.floor(hundredths / 6000) % 60, 2) + ":"
      + pad(Math.floor(hundredths / 100) % 60, 2) + "." + pad(hundredths % 100, 2);
  }

  // The share of right cells at the last check, in whole percent: 100 only
  // once solved. Cells given filled are not checked and do not count.
  function score(state) {
    const fillable = [...GridPage.puzzle.cells.keys()].filter((i) => GridRules.isFillable(GridPage.puzzle, i)).length;
    if (fillable === 0) return 100;
    return Math.floor(100 * (fillable - state.errors) / fillable);
  }

  // Passed once solved, incomplete before: never failed, since a pupil may try
  // again; the score after each check, committed at once.
  function report(state) {
    if (finished) return; // the platform takes nothing after LMSFinish
    const now = state.phase === "solved" ? "passed" : "incomplete";
    if (now !== status) set("cmi.core.lesson_status", (status = now));
    if (state.attempts !== reportedAttempts && state.phase !== "solving") {
      reportedAttempts = state.attempts;
      set("cmi.core.score.raw", score(state));
      api.LMSCommit("");
    }
  }

  function finish() {
    if (finished) return;
    finished = true;
    set("cmi.core.session_time", sessionTime(Date.now() - started));
    set("cmi.core.exit", status === "passed" ? "" : "suspend");
    api.LMSCommit("");
    api.LMSFinish("");
  }

  set("cmi.core.score.min", 0);
  set("cmi.core.score.max", 100);
  window.addEventListener("pagehide", finish);
  window.addEventListener("beforeunload", finish);
  // The page is made by the script after this one, before any microtask runs.
  queueMicrotask(() => {
    report(GridPage.state());
    GridPage.onChange(report);
  });
})();
