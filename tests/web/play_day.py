#!/usr/bin/python3
"""Plays the web build in headless Chromium as a phone would: loads the page at 390 x 844
with touch, plays a day by taps (the first card, then the story), reloads and checks
that the run goes on at the same day. Screenshots go to build/web/artefacts/.

    tests/web/play_day.py [BUILD_DIR]     (default build/web)

Exit 0: passed; 1: failed; 77: skipped (no Chromium or no web build)."""
import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

SKIP = 77
WIDTH, HEIGHT = 390, 844
# Where a thumb taps at 390 x 844 (CSS pixels): the hand's first card, and the story's
# screen, where a tap goes on (and picks the middle candy when a pick shows).
FIRST_CARD = (82, 610)
CARD_STEP = 75.5  # from one card of the hand to the next
STORY = (195, 470)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Page:
    """One tab spoken to over the DevTools protocol."""

    def __init__(self, ws_url):
        import websocket  # python3-websocket

        self.ws = websocket.create_connection(ws_url, timeout=30, suppress_origin=True)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.exceptionThrown":
                self.console.append(json.dumps(msg["params"]["exceptionDetails"])[:2000])
            if msg.get("method") == "Runtime.consoleAPICalled":
                args = msg["params"]["args"]
                self.console.append(" ".join(str(a.get("value", "")) for a in args))
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        end = time.time() + seconds
        while time.time() < end:
            if self.eval(expression):
                return
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}")

    def tap(self, x, y):
        point = [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def day_of(page):
    text = page.eval("Module.hdReadSave('GameState.json')")
    if not text:
        return None
    return json.loads(text)["single_game_state"]["Board"]["Turn"]


def training_card(page):
    """Where the hand's first training card lies: its story has a dice check."""
    state = json.loads(page.eval("Module.hdReadSave('GameState.json')"))["single_game_state"]
    hand = state["Board"]["Deck"][-1]
    index = next((i for i, card in enumerate(hand) if 0 <= card <= 3), 0)
    return (FIRST_CARD[0] + CARD_STEP * index, FIRST_CARD[1])


def load(page, url):
    page.call("Page.navigate", url=url)
    page.wait_for("typeof Module != 'undefined' && Module.hdFirstFrame > 0", 60, "the first frame")
    # The first frame's time from the start of the page's navigation.
    return page.eval("Module.hdFirstFrame")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("web test skipped: no chromium (apt-get install chromium)")
        return SKIP
    if not os.path.exists(os.path.join(build, "index.html")):
        print(f"web test skipped: no web build in {build} (scripts/web)")
        return SKIP
    try:
        import websocket  # noqa: F401
    except ImportError:
        print("web test skipped: no python3-websocket")
        return SKIP
    artefacts = os.path.join(build, "artefacts")
    os.makedirs(artefacts, exist_ok=True)

    port = free_port()
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=build)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{port}/index.html"

    debug_port = free_port()
    profile = tempfile.mkdtemp(prefix="hd-web-")
    browser = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--disable-gpu-sandbox",
         "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
         "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}",
         f"--remote-debugging-port={debug_port}", f"--window-size={WIDTH},{HEIGHT}",
         "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        tabs = None
        for _ in range(100):
            with contextlib.suppress(OSError):
                with urllib.request.urlopen(f"http://127.0.0.1:{debug_port}/json/list") as r:
                    tabs = [t for t in json.load(r) if t["type"] == "page"]
                if tabs:
                    break
            time.sleep(0.1)
        if not tabs:
            print("web test failed: chromium gave no tab to drive")
            return 1
        page = Page(tabs[0]["webSocketDebuggerUrl"])
        page.call("Runtime.enable")
        page.call("Page.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

        try:
            first = load(page, url)
        except AssertionError:
            page.screenshot(os.path.join(artefacts, "web_failed.png"))
            print("\n".join(page.console[-30:]))
            print(page.eval("JSON.stringify([Module.calledRun, document.getElementById('status').textContent, Module.canvas.width, Module.canvas.height])"))
            raise
        print(f"first frame after {first:.0f} ms")
        # A first launch tells the prologue: tapped through until the first run is saved.
        page.screenshot(os.path.join(artefacts, "web_prologue.png"))
        end = time.time() + 120
        while day_of(page) is None and time.time() < end:
            page.tap(*STORY)
            time.sleep(0.3)
        time.sleep(10)  # the day's curtain and the floor's head scrolling the church by
        page.screenshot(os.path.join(artefacts, "web_church.png"))
        start = day_of(page)
        print(f"day at start: {start}")
        if start is None:
            print("web test failed: no run saved in the browser")
            return 1
        # A training card of the hand, then taps on the story until the day moves on.
        page.tap(*training_card(page))
        time.sleep(2)
        page.screenshot(os.path.join(artefacts, "web_story.png"))
        end = time.time() + 120
        taps = 0
        while day_of(page) == start and time.time() < end:
            page.tap(*STORY)
            time.sleep(0.3)
            taps += 1
            if taps % 10 == 0:  # along the day: its story, its dice check, its picks
                page.screenshot(os.path.join(artefacts, f"web_day_{taps // 10:02d}.png"))
        after = day_of(page)
        page.screenshot(os.path.join(artefacts, "web_next_day.png"))
        if after != start + 1:
            print(f"web test failed: the day went from {start} to {after} after the taps")
            return 1
        page.call("Page.reload")
        page.wait_for("typeof Module != 'undefined' && Module.hdFirstFrame > 0", 60,
                      "the first frame after the reload")
        time.sleep(3)
        page.screenshot(os.path.join(artefacts, "web_reloaded.png"))
        if day_of(page) != after:
            print(f"web test failed: after the reload the day is {day_of(page)}, not {after}")
            return 1
        print(f"web test passed: day {start} played by taps, day {after} kept over a reload")
        return 0
    finally:
        browser.terminate()
        with contextlib.suppress(subprocess.TimeoutExpired):
            browser.wait(5)
        if browser.poll() is None:
            browser.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
