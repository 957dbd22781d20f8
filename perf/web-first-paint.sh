#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First paint of the exported web page in headless Chromium: the page of a whole 15 × 15 grid
# with 24 clues, opened from the disk RUNS times (default 15) in one browser, each time in a
# fresh tab; prints the medians and the spread of first paint and first contentful paint, and
# the page's size. Needs the build in ./build and the test packages (chromium, chromium-driver,
# python3-selenium).
#   bash perf/web-first-paint.sh [RUNS]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-15}"
BUILD="$ROOT/build"
WORK="$(mktemp -d)"
trap 'rm -rf -- "$WORK"' EXIT

source "$ROOT/tests/web/export_page.sh"
export_page "$BUILD" "$ROOT/tests/web/fixtures/whole_grid.ipuz" "$WORK/program" "$WORK/page.html"
echo "page: $(stat -c %s "$WORK/page.html") bytes"

HOME="$WORK" /usr/bin/python3 - "$WORK/page.html" "$RUNS" "$WORK/profile" <<'PYTHON'
import pathlib
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

page, runs, profile = pathlib.Path(sys.argv[1]).as_uri(), int(sys.argv[2]), sys.argv[3]
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,1024", f"--user-data-dir={profile}"):
    options.add_argument(argument)
browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
paints = {"first-paint": [], "first-contentful-paint": [], "script done (DOMContentLoaded)": []}
try:
    for _ in range(runs + 1):
        browser.switch_to.new_window("tab")
        browser.get(page)
        # The paint entries come a frame after the load.
        entries = WebDriverWait(browser, 10, poll_frequency=0.01).until(lambda _: browser.execute_script(
            "const e = performance.getEntriesByType('paint').map(e => [e.name, e.startTime]);"
            "return e.length === 2 ? e : null"))
        for name, start in entries:
            paints[name].append(start)
        paints["script done (DOMContentLoaded)"].append(browser.execute_script(
            "return performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd"))
        browser.close()
        browser.switch_to.window(browser.window_handles[0])
finally:
    browser.quit()
for name, times in paints.items():
    times = times[1:]  # the first load also warms the browser's caches
    print(f"{name}: median {statistics.median(times):.1f} ms, {min(times):.1f}–{max(times):.1f} ms over {len(times)} loads")
PYTHON
