#!/usr/bin/env python3
"""The hall-of-fame page in a real headless Chromium: enter a score code through the form,
find the entry on the board, enter it again and read the refusal, switch the period; send
won games to be played again, find them listed apart as verified, filter the NF wins and
download a replay; then, asking for German, get the page and its refusals in German.

    browser_test.py SERVICE SCORE_CODE_TOOL WON_GAME_TOOL [SCREENSHOT_FOLDER]

Starts its own service on a free loopback port over a SQLite file in a temporary folder, and
its own chromedriver; nothing is downloaded. With a screenshot folder, also saves the page at
a desktop and a phone size.
"""

import datetime
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_health(url, service):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if service.poll() is not None:
            raise RuntimeError("the service ended at start")
        try:
            with urllib.request.urlopen(url + "/healthz", timeout=2) as answer:
                if answer.read() == b"ok":
                    return
        except OSError:
            time.sleep(0.1)
    raise RuntimeError("the service did not answer")


def browser(profile, languages):
    """A headless Chromium whose requests carry Accept-Language for `languages`."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--disable-gpu", "--no-first-run", "--window-size=1280,900",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(30)
    return driver


def code_for(tool, seconds, level, date):
    return subprocess.run([tool, str(seconds), level, date.isoformat()], check=True,
                          capture_output=True, text=True).stdout.strip()


def won_game(tool, name, variant, gap_ms, flag, date):
    return subprocess.run([tool, name, str(variant), str(gap_ms), "flag" if flag else "noflag",
                           date.isoformat()], check=True, capture_output=True).stdout


def send_game(url, body):
    request = urllib.request.Request(url + "/api/replays", data=body, method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        assert answer.status == 201, answer.status
        return json.loads(answer.read())["id"]


def board_rows(driver, period, level, group="unverified"):
    table = driver.find_element(
        By.XPATH, f"//div[contains(@class, 'period-boards') and contains(@class, '{period}')]"
                  f"//div[@class='{group}']//table[caption='{level}']")
    return table, [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                   for row in table.find_elements(By.CSS_SELECTOR, "tbody tr")]


def page_replaced(old_page):
    """Waits for the next page: the old one's element goes stale. While the old document is
    being taken down, Chromium may answer with a plain inspector error instead of a stale
    element, which Selenium's own staleness check lets through as a failure."""
    def replaced(_driver):
        try:
            old_page.is_enabled()
            return False
        except WebDriverException:
            return True
    return replaced


def submit(driver, name, code):
    field = driver.find_element(By.ID, "name")
    field.clear()
    field.send_keys(name)
    field = driver.find_element(By.ID, "code")
    field.clear()
    field.send_keys(code)
    # The page the form was on may show an outcome of its own: wait for the next page first.
    page = driver.find_element(By.TAG_NAME, "html")
    driver.find_element(By.CSS_SELECTOR, "form button[type=submit]").click()
    WebDriverWait(driver, 10).until(page_replaced(page))
    return WebDriverWait(driver, 10).until(
        expected_conditions.visibility_of_element_located((By.ID, "outcome"))).text


def main():
    service_path, tool, game_tool, *rest = sys.argv[1:]
    screenshots = rest[0] if rest else None
    today = datetime.datetime.now(datetime.timezone.utc).date()

    with tempfile.TemporaryDirectory() as folder:
        port = free_port()
        url = f"http://127.0.0.1:{port}"
        service = subprocess.Popen(
            [service_path, "--listen", f"127.0.0.1:{port}",
             "--db", "sqlite:" + os.path.join(folder, "entries.db")],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        driver = None
        try:
            wait_for_health(url, service)
            driver = browser(os.path.join(folder, "profile"), "en-US,en")

            # A few entries already there, one of them from an earlier month.
            earlier = today.replace(day=1) - datetime.timedelta(days=1)
            for name, seconds, level, day in (("Quill", 35, "expert", today),
                                              ("Marit", 141, "expert", earlier),
                                              ("Jonas", 9, "beginner", today),
                                              ("Ilse", 58, "intermediate", today)):
                driver.get(url + "/")
                submit(driver, name, code_for(tool, seconds, level, day))

            code = code_for(tool, 77, "expert", today)
            driver.get(url + "/")
            outcome = submit(driver, "<b>Ada</b>", code)
            assert outcome.startswith("Welcome to the hall of fame, <b>Ada</b>: 77 seconds at Expert"), outcome
            assert driver.current_url.startswith(url + "/?entry="), driver.current_url
            table, rows = board_rows(driver, "all", "Expert")
            assert table.is_displayed()
            assert ["2", "<b>Ada</b>", "77", today.isoformat()] in rows, rows
            assert not driver.find_elements(By.CSS_SELECTOR, "td.name b"), "markup must stay text"

            # The board switches to this month without a reload: the earlier month's win goes.
            marker = driver.find_element(By.TAG_NAME, "h1")
            driver.find_element(By.CSS_SELECTOR, "label[for=period-month]").click()
            month_table, month_rows = board_rows(driver, "month", "Expert")
            assert month_table.is_displayed() and not table.is_displayed()
            assert [row[1] for row in month_rows] == ["Quill", "<b>Ada</b>"], month_rows
            assert marker.is_displayed(), "the page was not reloaded"
            driver.find_element(By.CSS_SELECTOR, "label[for=period-all]").click()

            if screenshots:
                os.makedirs(screenshots, exist_ok=True)
                driver.save_screenshot(os.path.join(screenshots, "desktop.png"))

            outcome = submit(driver, "Ada again", code)
            assert outcome == "This score code has already been entered.", outcome
            assert driver.find_element(By.ID, "code").get_attribute("value") == code
            _, rows = board_rows(driver, "all", "Expert")
            assert [row[1] for row in rows].count("<b>Ada</b>") == 1, rows

            # Games played again are listed apart from the codes, with their replays.
            ada_id = send_game(url, won_game(game_tool, "Ada V", 1, 150, False, today))
            send_game(url, won_game(game_tool, "Bo V", 2, 100, True, today))
            driver.get(url + "/")
            marker = driver.find_element(By.TAG_NAME, "h1")
            verified, rows = board_rows(driver, "all", "Beginner", "verified")
            assert [row[1] for row in rows] == ["Bo V", "Ada V"], rows
            assert rows[1][6] == "NF" and rows[0][6] == "", rows
            assert rows[1][8] == "Replay", rows
            unverified, rows = board_rows(driver, "all", "Beginner")
            assert [row[1] for row in rows] == ["Jonas"], rows
            assert verified.location["y"] < unverified.location["y"], "verified first"
            link = verified.find_element(By.CSS_SELECTOR, f"a[href='/replays/{ada_id}.rawvf']")
            assert link.get_attribute("download") is not None
            with urllib.request.urlopen(link.get_attribute("href"), timeout=10) as answer:
                replay = answer.read().decode()
            assert replay.startswith("RawVF_Version: Rev6.1\n"), replay[:200]
            assert "Player: Ada V\n" in replay and "Style: NF\n" in replay, replay[:400]

            # The NF filter and the period switch, without a reload.
            driver.find_element(By.CSS_SELECTOR, "label[for=nf-only]").click()
            shown = [row for row in verified.find_elements(By.CSS_SELECTOR, "tbody tr")
                     if row.is_displayed()]
            assert [row.find_elements(By.TAG_NAME, "td")[1].text for row in shown] == ["Ada V"]
            assert not unverified.is_displayed(), "codes alone are never NF"
            driver.find_element(By.CSS_SELECTOR, "label[for=period-month]").click()
            month_verified, _ = board_rows(driver, "month", "Beginner", "verified")
            assert month_verified.is_displayed() and not verified.is_displayed()
            driver.find_element(By.CSS_SELECTOR, "label[for=nf-only]").click()
            driver.find_element(By.CSS_SELECTOR, "label[for=period-all]").click()
            assert unverified.is_displayed() and verified.is_displayed()
            assert marker.is_displayed(), "the page was not reloaded"
            driver.get(url + "/?nf=1")
            assert driver.find_element(By.ID, "nf-only").is_selected()

            if screenshots:
                driver.save_screenshot(os.path.join(screenshots, "desktop-verified.png"))
                driver.set_window_size(390, 844)
                driver.get(url + "/")
                driver.save_screenshot(os.path.join(screenshots, "phone.png"))
                driver.execute_script("window.scrollTo(0, 600)")
                driver.save_screenshot(os.path.join(screenshots, "phone-boards.png"))

            # A browser that asks for German gets the page, and the form's refusals, in German.
            driver.quit()
            driver = browser(os.path.join(folder, "profile-de"), "de-DE,de")
            driver.get(url + "/")
            assert driver.find_element(By.TAG_NAME, "html").get_attribute("lang") == "de"
            assert driver.find_element(By.ID, "boards-title").text == "Bestenlisten"
            assert driver.find_element(By.CSS_SELECTOR, "label[for=name]").text == "Ihr Name"
            outcome = submit(driver, "Ada", code)
            assert outcome == "Dieser Ergebniscode wurde schon eingetragen.", outcome
            _, rows = board_rows(driver, "all", "Anfänger", "verified")
            assert [row[1] for row in rows] == ["Bo V", "Ada V"], rows
            assert rows[0][8] == "Video", rows
            if screenshots:
                driver.set_window_size(1280, 900)
                driver.save_screenshot(os.path.join(screenshots, "desktop-de.png"))
            print("browser test passed")
        finally:
            if driver is not None:
                driver.quit()
            service.terminate()
            try:
                service.wait(timeout=10)
            except subprocess.TimeoutExpired:
                service.kill()
                service.wait()
        errors = service.stderr.read().decode(errors="replace")
        if service.returncode != 0:
            raise RuntimeError(f"the service ended with {service.returncode}: {errors}")


if __name__ == "__main__":
    main()
