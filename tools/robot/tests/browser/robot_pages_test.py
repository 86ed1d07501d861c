#!/usr/bin/env python3
"""The robot's pages in a real browser, as a station uses them.

Starts kelm_robot on a fresh SQLite file and a free loopback port, drives headless Chromium
through its pages (upload through the form, the receipt, the received list, a refused log with
its errors, a repeated file, a later version without and with the key, the station's versions,
both languages, a late log, an unknown edition, the preliminary report with a remark, the
published results) and takes screenshots of every page at phone and
desktop size into --out for a person to look at. Exits 0 only when every check held.

Usage: robot_pages_test.py --robot PATH/kelm_robot --sample PATH/kelm_sample.cbr --out FOLDER
"""

import argparse
import base64
import hashlib
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
PHONE_WIDTH = 390
DESKTOP_WIDTH = 1280
ENGLISH = "en-US,en;q=0.9"
RUSSIAN = "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7"
# An edition whose deadline has passed, with a name that tries to be HTML.
HOSTILE_NAME = "Winter cup <script>alert('name')</script> & <b>co</b>"


class CheckFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise CheckFailed(what)


def run_robot(robot, *args):
    done = subprocess.run([robot, *args], capture_output=True, text=True, timeout=60)
    check(done.returncode == 0, f"kelm_robot {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


class Robot:
    """kelm_robot serve on a port the system picks, read from its first line; what it says on
    stderr goes to a file (a pipe nobody reads could fill and stop it)."""

    def __init__(self, robot, db, work):
        self.stderr_path = os.path.join(work, "robot.stderr")
        with open(self.stderr_path, "w") as stderr:
            self.process = subprocess.Popen(
                [robot, "serve", "--db", db, "--listen", "127.0.0.1:0"],
                stdout=subprocess.PIPE, stderr=stderr, text=True)
        try:
            ready, _, _ = select.select([self.process.stdout], [], [], 20)
            check(ready, "kelm_robot serve printed nothing in 20 s")
            line = self.process.stdout.readline()
            found = re.search(r"serving (http://127\.0\.0\.1:\d+)/", line)
            check(found, f"kelm_robot serve: unexpected first line {line!r}: {self.stderr()}")
            self.base = found.group(1)
        except Exception:
            self.process.kill()
            self.process.wait()
            raise

    def stderr(self):
        with open(self.stderr_path) as file:
            return file.read().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise CheckFailed("kelm_robot did not stop within 15 s of SIGTERM")
        return self.process.returncode


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--lang=en-US",
                 "--user-data-dir=" + profile]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": "en-US,en"})
    browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    browser.set_page_load_timeout(30)
    return browser


class Pages:
    """The browser on the robot's pages, with what the checks need."""

    def __init__(self, browser, base, out):
        self.browser = browser
        self.base = base
        self.out = out
        self.shots = []
        self.user_agent = browser.execute_script("return navigator.userAgent")

    def accept_language(self, value):
        self.browser.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                     {"userAgent": self.user_agent, "acceptLanguage": value})

    def open(self, path):
        self.browser.get(self.base + path)
        self.no_script_ran()

    def click(self, link_text):
        self.browser.find_element(By.LINK_TEXT, link_text).click()
        self.no_script_ran()

    def submit(self, log_file=None, text=None, key=None):
        if log_file:
            self.browser.find_element(By.NAME, "log").send_keys(log_file)
        if text:
            self.browser.find_element(By.NAME, "text").send_keys(text)
        if key:
            self.browser.find_element(By.NAME, "key").send_keys(key)
        self.browser.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        self.no_script_ran()

    def no_script_ran(self):
        try:
            alert = self.browser.switch_to.alert
            text = alert.text
            alert.dismiss()
            raise CheckFailed(f"a script ran on {self.browser.current_url}: alert {text!r}")
        except NoAlertPresentException:
            pass
        scripts = self.browser.find_elements(By.TAG_NAME, "script")
        check(not scripts, f"{self.browser.current_url} holds a <script> element")

    def lang(self):
        return self.browser.find_element(By.TAG_NAME, "html").get_attribute("lang")

    def h1(self):
        return self.browser.find_element(By.TAG_NAME, "h1").text

    def text(self):
        return self.browser.find_element(By.TAG_NAME, "body").text

    def receipt(self):
        """The receipt's table as {label: value}."""
        rows = self.browser.find_elements(By.CSS_SELECTOR, "table.receipt tr")
        return {row.find_element(By.TAG_NAME, "th").text:
                row.find_element(By.TAG_NAME, "td").text for row in rows}

    def notes(self, heading):
        """The list under the h2 `heading`: [(label, text, line as sent)]."""
        found = self.browser.find_elements(
            By.XPATH, f"//h2[normalize-space()='{heading}']/following-sibling::ul[1]/li")
        notes = []
        for item in found:
            pres = item.find_elements(By.TAG_NAME, "pre")
            sent = pres[0].text if pres else ""
            label = item.find_element(By.TAG_NAME, "b").text
            notes.append((label, item.text[len(label):].split("\n")[0].strip(), sent))
        return notes

    def shoot(self, name):
        """The whole page at phone and at desktop width; the phone one must not scroll sideways
        (wide tables scroll inside their own box)."""
        for size, width, mobile in (("phone", PHONE_WIDTH, True),
                                    ("desktop", DESKTOP_WIDTH, False)):
            metrics = {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": mobile}
            self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
            scroll_width = self.browser.execute_script(
                "return document.documentElement.scrollWidth")
            if mobile:
                check(scroll_width <= width,
                      f"{name}: the page is {scroll_width} px wide on a {width} px phone")
            metrics["height"] = self.browser.execute_script(
                "return document.documentElement.scrollHeight")
            self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
            shot = self.browser.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            path = os.path.join(self.out, f"{name}_{size}.png")
            with open(path, "wb") as file:
                file.write(base64.b64decode(shot["data"]))
            self.shots.append(path)
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def qso_lines(text):
    return [line for line in text.splitlines() if line.startswith("QSO:")]


def squeeze(text):
    return " ".join(text.split())


def refused_log(sample_text):
    """The sample's header and first QSO lines, with two lines that cannot be read; returns the
    text and the numbers and texts of the bad lines."""
    lines = sample_text.splitlines()
    first_qso = next(i for i, line in enumerate(lines) if line.startswith("QSO:"))
    bad = ["QSO:  3531 CW 2024-01-20 <script>alert('qso')</script> UA9XKL 599 45001 RA3XQZ",
           "QSO: 99999 XX 2024-13-45 2561 UA9XKL 599"]
    kept = lines[:first_qso + 2] + [bad[0]] + lines[first_qso + 2:first_qso + 4] + [bad[1]]
    kept += ["END-OF-LOG:"]
    numbers = [kept.index(line) + 1 for line in bad]
    return "\n".join(kept) + "\n", list(zip(numbers, bad))


def station_flow(pages, sample, sample_text, work):
    """English: the form, the receipt with the key, the received list, a refused log, the
    same file again, a later version without and with the key, the station's versions."""
    sample_sha = hashlib.sha256(sample_text.encode("latin-1")).hexdigest()

    pages.open("/")
    check(pages.lang() == "en", "an English browser gets English")
    check("KELM Contest 2024" in pages.text(), "the editions list the edition")
    pages.shoot("editions_en")

    pages.browser.find_element(By.CSS_SELECTOR, "a[href='/2024/']").click()
    check(pages.browser.current_url == pages.base + "/2024/", "the edition's link leads to /2024/")
    check("Logs are received until 2099-01-27 23:59 UTC." in pages.text(),
          "the form states the deadline")
    pages.shoot("form_en")

    pages.submit(log_file=sample)
    check(pages.h1() == "Log received", f"the sample is received, not {pages.h1()!r}")
    receipt = pages.receipt()
    check(receipt["Call"] == "UA9XKL", f"the receipt's call: {receipt}")
    check(receipt["Version"] == "1", f"the first version: {receipt}")
    check(receipt["SHA-256 of the file"] == sample_sha, "the receipt's digest is of the file")
    check(receipt["QSO lines"] == str(len(qso_lines(sample_text))), f"QSO lines: {receipt}")
    check(receipt["Received after the deadline"] == "no", "not late")
    check(re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", receipt["Received (UTC)"]),
          f"the received time: {receipt['Received (UTC)']!r}")
    # The sample session has rejected QSOs and dupes: each warning names its line as sent.
    warnings = pages.notes("Warnings")
    numbered = [note for note in warnings if note[0].startswith("Line ")]
    check(numbered, f"the sample's rejects and dupes are warned about: {warnings}")
    sample_lines = sample_text.splitlines()
    for label, _, sent in numbered:
        number = int(label[len("Line "):-1])
        check(squeeze(sent) == squeeze(sample_lines[number - 1]), f"{label} as sent: {sent!r}")
    key = pages.browser.find_element(By.ID, "station-key").text
    check(len(key) >= 16, f"the key is shown: {key!r}")
    station_link = pages.browser.find_element(By.PARTIAL_LINK_TEXT, "Your versions")
    station_url = station_link.get_attribute("href")
    check(station_url.startswith(pages.base + "/2024/station/UA9XKL?key="),
          f"the station link: {station_url}")
    first_receipt = receipt["Receipt"]
    pages.shoot("receipt_en")

    pages.click("Logs received")
    rows = pages.browser.find_elements(By.CSS_SELECTOR, "table.received tbody tr")
    cells = [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")] for row in rows]
    check(len(cells) == 1 and cells[0][0] == "UA9XKL", f"the received list: {cells}")
    check(cells[0][6] == sample_sha and cells[0][5] == "", f"its digest, not late: {cells}")
    pages.shoot("received_en")

    pages.open("/2024/")
    text, bad = refused_log(sample_text)
    pages.submit(text=text)
    check(pages.h1() == "Log not accepted", f"the broken log is refused, not {pages.h1()!r}")
    check("Nothing was stored." in pages.text(), "the refusal says nothing was stored")
    errors = pages.notes("Errors")
    for number, line in bad:
        named = [note for note in errors if note[0] == f"Line {number}:"]
        check(named, f"line {number} is named among the errors: {errors}")
        check(squeeze(named[0][2]) == squeeze(line), f"line {number} as sent: {named[0]}")
    pages.shoot("refused_en")

    pages.open("/2024/")
    pages.submit(log_file=sample)
    check(pages.h1() == "Log already received", f"the same file again: {pages.h1()!r}")
    check(pages.receipt()["Receipt"] == first_receipt, "the same file gives the same receipt")
    check(not pages.browser.find_elements(By.ID, "station-key"), "the key is given only once")
    pages.shoot("repeated_en")

    removed = qso_lines(sample_text)[5]
    corrected = os.path.join(work, "UA9XKL.cbr")
    with open(corrected, "w", encoding="latin-1", newline="") as file:
        file.write(re.sub(re.escape(removed) + r"\r?\n", "", sample_text, count=1))
    pages.open("/2024/")
    pages.submit(log_file=corrected)
    check(pages.h1() == "Key needed", f"a later version without the key: {pages.h1()!r}")
    check("UA9XKL" in pages.text(), "the refusal names the call")
    pages.shoot("forbidden_en")

    pages.open("/2024/")
    pages.submit(log_file=corrected, key=key)
    check(pages.h1() == "Log received", f"a later version with the key: {pages.h1()!r}")
    check(pages.receipt()["Version"] == "2", "the second version")
    check(not pages.browser.find_elements(By.ID, "station-key"), "no new key")

    pages.browser.get(station_url)
    pages.no_script_ran()
    check(pages.h1() == "UA9XKL: versions of the log", f"the station page: {pages.h1()!r}")
    headings = [h.text for h in pages.browser.find_elements(By.TAG_NAME, "h2")]
    check(headings == ["Version 2", "Version 1"], f"both versions, the latest first: {headings}")
    check("QSO lines removed: 1" in pages.text() and "QSO lines added: 0" in pages.text(),
          "the difference is counted")
    removed_shown = pages.browser.find_element(By.TAG_NAME, "pre").text
    check(squeeze(removed_shown) == squeeze("- " + removed), f"the line removed: {removed_shown!r}")
    pages.shoot("station_en")
    return station_url


def russian_flow(pages, sample_text, station_url):
    """A Russian browser gets Russian; the switch keeps the page and its query, and a cookie
    keeps the choice; back to English."""
    pages.accept_language(RUSSIAN)
    pages.open("/")
    check(pages.lang() == "ru", "a Russian browser gets Russian")
    check(pages.h1() == "Соревнования", f"the editions in Russian: {pages.h1()!r}")
    pages.shoot("editions_ru")
    pages.accept_language(ENGLISH)

    pages.browser.get(station_url)
    check(pages.lang() == "en", "back to English by Accept-Language")
    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=ru]").click()
    pages.no_script_ran()
    check(pages.lang() == "ru", "the switch gives Russian")
    check(pages.browser.current_url.startswith(station_url) and
          pages.browser.current_url.endswith("&lang=ru"),
          f"the switch keeps the page and its key: {pages.browser.current_url}")
    check(pages.h1() == "UA9XKL: версии отчёта", f"the station in Russian: {pages.h1()!r}")
    pages.shoot("station_ru")

    pages.click("Отправить отчёт")
    check(pages.lang() == "ru", "the cookie keeps Russian on the next page")
    pages.shoot("form_ru")
    text, bad = refused_log(sample_text)
    pages.submit(text=text)
    check(pages.h1() == "Отчёт не принят", f"refused in Russian: {pages.h1()!r}")
    labels = [note[0] for note in pages.notes("Ошибки")]
    for number, _ in bad:
        check(f"Строка {number}:" in labels, f"line {number} named in Russian: {labels}")
    pages.shoot("refused_ru")

    pages.click("Полученные отчёты")
    check(pages.lang() == "ru", "the received list in Russian")
    pages.shoot("received_ru")

    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=en]").click()
    pages.no_script_ran()
    check(pages.lang() == "en", "the switch gives English again")
    pages.open("/")
    check(pages.lang() == "en", "and the cookie keeps English")


def late_and_unknown(pages, sample):
    """A log after the deadline is kept and marked; an edition's name that looks like HTML
    shows as text; an unknown edition gets an error page."""
    pages.open("/")
    names = [h.text for h in pages.browser.find_elements(By.TAG_NAME, "h2")]
    check(HOSTILE_NAME in names, f"the edition's name shows as text: {names}")

    pages.open("/2023/")
    pages.submit(log_file=sample)
    check(pages.h1() == "Log received", f"a late log is kept: {pages.h1()!r}")
    late = pages.receipt()["Received after the deadline"]
    check(late == "yes: kept and marked late", f"and marked late: {late!r}")
    pages.shoot("receipt_late_en")
    pages.click("Logs received")
    cells = [cell.text for cell in
             pages.browser.find_elements(By.CSS_SELECTOR, "table.received tbody td")]
    check("late" in cells, f"the received list marks it late: {cells}")
    check(pages.h1() == HOSTILE_NAME, f"the name as text in the heading: {pages.h1()!r}")
    pages.shoot("received_late_en")

    pages.open("/1999/")
    check(pages.h1() == "Error 404", f"an unknown edition: {pages.h1()!r}")
    pages.shoot("error_en")


def results_flow(pages, args, db, sample_text, station_url):
    """A second station's log, the check: the preliminary report on the station's page with a
    remark through its form (in both languages); the publication: the results page led by rank,
    call and checked score, and a station's public report."""
    pages.open("/2024/")
    pages.submit(text=sample_text.replace("UA9XKL", "RW4XFP"))
    check(pages.h1() == "Log received", f"a second station's log: {pages.h1()!r}")
    run_robot(args.robot, "check", "2024", "--db", db)

    pages.open("/2024/results")
    check(pages.h1() == "Error 404", "no results before the publication")
    pages.browser.get(station_url)
    pages.no_script_ran()
    check("Preliminary results (run 1): not final yet." in pages.text(),
          "the station's page shows the preliminary report")
    report = pages.browser.find_element(By.CSS_SELECTOR, "pre.report").text
    found = re.search(r"^line (\d+): QSO:", report, re.M)
    check(found, f"the report names a QSO line: {report[:300]!r}")
    line = found.group(1)
    pages.browser.find_element(By.NAME, "line").send_keys(line)
    pages.browser.find_element(By.NAME, "text").send_keys(
        "<script>alert('remark')</script> He is in my log")
    pages.browser.find_element(By.CSS_SELECTOR, "form[method=post] button").click()
    pages.no_script_ran()
    check("Your remark is stored." in pages.text(), "the remark is stored")
    check(f"Line {line}," in pages.text() and "<script>alert('remark')</script>" in pages.text(),
          "the remark shows as text on its line")
    pages.shoot("station_report_en")
    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=ru]").click()
    pages.no_script_ran()
    check("Предварительные результаты (проверка 1)" in pages.text(), "the report in Russian")
    pages.shoot("station_report_ru")
    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=en]").click()

    run_robot(args.robot, "publish", "2024", "--db", db)
    pages.open("/2024/results")
    check(pages.h1() == "KELM Contest 2024", f"the results page: {pages.h1()!r}")
    heads = [th.text for th in
             pages.browser.find_elements(By.CSS_SELECTOR, "table.results thead th")]
    check(heads[:3] == ["Rank", "Call", "Checked score"],
          f"rank, call and checked score come first: {heads}")
    calls = [a.text for a in pages.browser.find_elements(By.CSS_SELECTOR, "table.results td a")]
    check(sorted(calls) == ["RW4XFP", "UA9XKL"], f"both stations are listed: {calls}")
    categories = [h.text for h in pages.browser.find_elements(By.CSS_SELECTOR, "section h3")]
    check(categories == ["SO-YN-AB-MIX-LP"], f"the category heads its table once: {categories}")
    pages.shoot("results_en")
    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=ru]").click()
    pages.no_script_ran()
    heads = [th.text for th in
             pages.browser.find_elements(By.CSS_SELECTOR, "table.results thead th")]
    check(heads[:3] == ["Место", "Позывной", "Зачётный результат"], f"in Russian: {heads}")
    pages.shoot("results_ru")
    pages.browser.find_element(By.CSS_SELECTOR, "nav.lang a[hreflang=en]").click()
    pages.click("UA9XKL")
    check("Final results (run 1)." in pages.text(), "the public report is final")
    check(not pages.browser.find_elements(By.CSS_SELECTOR, "form[method=post]"),
          "the public report takes no remark")
    check("He is in my log" not in pages.text(), "and shows no remark")
    pages.shoot("report_public_en")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--robot", required=True)
    parser.add_argument("--sample", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    for tool in (CHROMIUM, CHROMEDRIVER):
        check(os.access(tool, os.X_OK), f"{tool} is missing (scripts/setup.sh installs it)")

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    work = tempfile.mkdtemp(prefix="robot_pages_")
    try:
        shots = drive(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("screenshots:")
    for path in shots:
        print("  " + path)
    print("robot pages: every check held")
    return 0


def drive(args, work):
    """Makes the editions, starts the robot and the browser, runs the flows, stops both;
    returns the screenshots' paths."""
    db = os.path.join(work, "robot.db")
    run_robot(args.robot, "edition", "add", "2024", "--name", "KELM Contest 2024",
              "--date", "2024-01-20", "--start", "15:00", "--hours", "4",
              "--deadline", "2099-01-27T23:59Z", "--db", db)
    run_robot(args.robot, "edition", "add", "2023", "--name", HOSTILE_NAME,
              "--date", "2024-01-20", "--start", "15:00",
              "--deadline", "2024-01-21T00:00Z", "--db", db)
    with open(args.sample, "rb") as file:
        sample_text = file.read().decode("latin-1")
    sample = os.path.abspath(args.sample)

    robot = Robot(args.robot, db, work)
    browser = None
    pages = None
    try:
        browser = start_browser(os.path.join(work, "profile"))
        pages = Pages(browser, robot.base, args.out)
        station_url = station_flow(pages, sample, sample_text, work)
        russian_flow(pages, sample_text, station_url)
        late_and_unknown(pages, sample)
        results_flow(pages, args, db, sample_text, station_url)
    except Exception:
        if pages:
            try:
                pages.browser.save_screenshot(os.path.join(args.out, "failure.png"))
                with open(os.path.join(args.out, "failure.html"), "w") as file:
                    file.write(pages.browser.page_source)
                print(f"failed on {pages.browser.current_url}; see {args.out}/failure.*",
                      file=sys.stderr)
            except Exception:  # the browser itself may be gone
                pass
        raise
    finally:
        if browser:
            browser.quit()
        status = robot.stop()
    check(status == 0, f"kelm_robot ended with {status} on SIGTERM: {robot.stderr()}")
    return pages.shots


if __name__ == "__main__":
    sys.exit(main())
