# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported web page in a real browser: headless Chromium, driven through chromedriver as a
solver would use it, from a file on the disk.

    browser_test.py PAGE.html ANSWERS.html LARGE.html WORK_DIR

PAGE.html is the blank page of the small puzzle (КОТ and ТИР across, КИТ and ТОР down),
ANSWERS.html its answers page, LARGE.html the blank page of a larger puzzle.
"""

import base64
import pathlib
import subprocess
import sys
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import WebDriverWait

PAGE, ANSWERS_PAGE, LARGE_PAGE, WORK = (pathlib.Path(argument) for argument in sys.argv[1:5])
ANSWERS = ["КОТ", "ТИР", "КИТ", "ТОР"]
RIGHT = "Кроссворд отгадан правильно"
WRONG = "Кроссворд отгадан неправильно"
# The solved grid by cell index.
SOLVED = {0: "К", 1: "О", 2: "Т", 15: "И", 17: "О", 30: "Т", 31: "И", 32: "Р"}
# How long a new tab may be handed the local storage as it was before the last letters.
NEW_TAB_SECONDS = 20

# The cells of the small puzzle by row and column from 0, as the page numbers them.
def cell_index(row, column):
    return row * 15 + column


def start_browser(width, height, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # Root in CI has no sandbox to give; there is no display either.
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={width},{height}", f"--user-data-dir={WORK / profile}",
                     "--lang=ru"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser(1100, 800, "desktop")

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def open(self, page):
        self.browser.get(page.resolve().as_uri())
        self.assertEqual(self.browser.title, "Кроссворд")

    def cell(self, row, column):
        return self.browser.find_element(By.ID, f"cell-{cell_index(row, column)}")

    def press_cell(self, row, column):
        # A press where the cell is on the screen, as a mouse gives it, whatever lies on top.
        ActionChains(self.browser).move_to_element(self.cell(row, column)).click().perform()

    def type_keys(self, text):
        self.browser.switch_to.active_element.send_keys(text)

    def type_text(self, text):
        # What an input method or a phone's keyboard sends: text, with no key codes at all.
        self.browser.execute_cdp_cmd("Input.insertText", {"text": text})

    def letters(self):
        return {int(td.get_attribute("data-cell")): td.text
                for td in self.browser.find_elements(By.CSS_SELECTOR, "td[data-cell]")}

    def press_button(self, caption):
        buttons = [button for button in self.browser.find_elements(By.CSS_SELECTOR, ".controls button")
                   if button.text == caption]
        self.assertEqual(len(buttons), 1, caption)
        buttons[0].click()

    def check(self, caption="Проверить"):
        self.press_button(caption)
        alert = self.browser.find_element(By.CSS_SELECTOR, "[role=alert]")
        WebDriverWait(self.browser, 10).until(lambda _: alert.text != "")
        return alert.text

    def letters_in_a_new_tab(self, expected):
        # A new tab has no history of its own: what it shows comes from the local storage.
        # Chromium hands a page from the disk its local storage as it was up to a second or
        # so before, longer on a busy machine; a person takes longer than that to open the page again.
        deadline = time.monotonic() + NEW_TAB_SECONDS
        while True:
            self.browser.switch_to.new_window("tab")
            self.open(PAGE)
            letters = self.letters()
            if letters == expected or time.monotonic() > deadline:
                return letters
            self.browser.close()
            self.browser.switch_to.window(self.browser.window_handles[0])
            time.sleep(0.25)

    def current_clue(self):
        return self.browser.find_element(By.ID, "current-clue").text

    def severe_messages(self):
        return [entry["message"] for entry in self.browser.get_log("browser") if entry["level"] == "SEVERE"]

    def ax_nodes(self):
        self.browser.execute_cdp_cmd("Accessibility.enable", {})
        return self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    def test_1_solving_with_the_keyboard_checking_and_keeping_the_letters(self):
        # Cleared on the page itself: a clear run from outside just before a reload of a page from
        # the disk can reach Chromium's storage after the letters typed on the new page, and wipe
        # them for every tab.
        self.open(PAGE)
        self.press_button("Очистить")

        # A cell with an across word types across; a second press on it turns to its down word.
        self.press_cell(0, 0)
        self.assertEqual(self.current_clue(), "1 по горизонтали: Домашнее животное")
        self.press_cell(0, 0)
        self.assertEqual(self.current_clue(), "3 по вертикали: Морской великан")
        self.press_cell(0, 0)
        self.type_keys("кот")
        # A cell of the down word alone types down; Ё is a letter of its own, not Е.
        self.press_cell(1, 0)
        self.assertEqual(self.current_clue(), "3 по вертикали: Морской великан")
        self.type_text("и")
        self.press_cell(2, 0)
        self.type_text("тир")
        self.press_cell(1, 2)
        self.type_keys("ё")
        self.assertEqual(self.letters(), {0: "К", 1: "О", 2: "Т", 15: "И", 17: "Ё", 30: "Т", 31: "И", 32: "Р"})
        self.assertEqual(self.check(), WRONG)
        self.press_cell(1, 2)
        self.assertEqual(self.check("Проверить слово"), "Слово отгадано неправильно")

        # Delete empties the cursor's cell; Backspace empties and goes back; arrows move.
        self.press_cell(1, 2)
        self.type_keys(Keys.DELETE)
        self.assertEqual(self.letters()[17], "")
        self.type_keys(Keys.ARROW_DOWN)
        self.type_keys(Keys.BACKSPACE)
        self.assertEqual(self.letters()[32], "")
        self.type_keys("О" + "р")
        self.assertEqual(self.check("Проверить слово"), "Слово отгадано правильно")
        self.assertEqual(self.check(), RIGHT)
        self.assertEqual(self.severe_messages(), [])

        # The letters come back after a reload and in another tab, and are right still.
        self.browser.refresh()
        self.assertEqual(self.letters(), SOLVED)
        self.assertEqual(self.check(), RIGHT)
        self.assertEqual(self.letters_in_a_new_tab(SOLVED), SOLVED)

    def test_2_the_accessibility_tree_names_the_cells_buttons_and_the_result(self):
        self.open(PAGE)
        self.press_button("Очистить")
        for row, column, answer in ((0, 0, "кот"), (2, 0, "тир"), (1, 0, "и"), (1, 2, "о")):
            self.press_cell(row, column)
            self.type_text(answer)
        self.assertEqual(self.check(), RIGHT)
        nodes = self.ax_nodes()

        def named(role):
            return [node.get("name", {}).get("value", "") for node in nodes
                    if node.get("role", {}).get("value") == role and not node.get("ignored")]

        self.assertIn("Сетка кроссворда", named("grid"))
        self.assertIn("Клетка: строка 1, столбец 1, буква К; слово 1 по горизонтали: Домашнее животное; "
                      "слово 3 по вертикали: Морской великан", named("gridcell"))
        self.assertIn("Клетка: строка 3, столбец 1, буква Т; слово 2 по горизонтали, без вопроса; "
                      "слово 3 по вертикали: Морской великан", named("gridcell"))
        self.assertEqual(len(named("gridcell")), 8)
        for caption in ("Проверить", "Проверить слово", "Очистить"):
            self.assertIn(caption, named("button"))
        alerts = [node for node in nodes if node.get("role", {}).get("value") == "alert"]
        self.assertEqual(len(alerts), 1)
        by_id = {node["nodeId"]: node for node in nodes}
        texts = [by_id[child]["name"]["value"] for child in alerts[0].get("childIds", [])
                 if child in by_id and "name" in by_id[child]]
        self.assertIn(RIGHT, texts + [alerts[0].get("name", {}).get("value", "")])
        self.assertEqual(len([node for node in nodes if node.get("role", {}).get("value") == "list"]), 2)

        # The keyboard alone reaches the grid: Tab puts the cursor on the first cell.
        self.browser.refresh()
        self.browser.find_element(By.TAG_NAME, "body").send_keys(Keys.TAB)
        active = self.browser.switch_to.active_element
        self.assertEqual(active.get_attribute("id"), "entry")
        self.assertEqual(active.get_attribute("aria-labelledby"), "cell-0")
        self.assertEqual(self.current_clue(), "1 по горизонтали: Домашнее животное")

    def test_3_clear_empties_the_grid_for_good(self):
        self.open(PAGE)
        self.press_button("Очистить")
        self.assertEqual(set(self.letters().values()), {""})
        self.browser.refresh()
        self.assertEqual(set(self.letters().values()), {""})
        empty = dict.fromkeys(SOLVED, "")
        self.assertEqual(self.letters_in_a_new_tab(empty), empty)
        self.assertEqual(self.check(), WRONG)
        # A clue takes the cursor to its word.
        self.browser.find_element(By.CSS_SELECTOR, "#clue-4-down button").click()
        self.assertEqual(self.current_clue(), "4 по вертикали: Бог грома")
        self.type_keys("тор")
        self.assertEqual(self.check("Проверить слово"), "Слово отгадано правильно")

    def test_4_the_source_holds_no_answer(self):
        self.open(PAGE)
        self.press_button("Очистить")
        source = PAGE.read_text(encoding="utf-8")
        self.assertIn("Морской великан", source)
        for text in (source, self.browser.page_source):
            for answer in ANSWERS:
                self.assertNotIn(answer, text.upper())
        self.assertIn("КИТ", ANSWERS_PAGE.read_text(encoding="utf-8"))

    def print_pages(self, page, name):
        self.open(page)
        options = PrintOptions()
        options.page_width = 21.0
        options.page_height = 29.7
        pdf = WORK / name
        pdf.write_bytes(base64.b64decode(self.browser.print_page(options)))
        info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
        return [line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")]

    def test_5_print_gives_one_page(self):
        for page, name in ((PAGE, "small.pdf"), (ANSWERS_PAGE, "answers.pdf"), (LARGE_PAGE, "large.pdf")):
            with self.subTest(page=page.name):
                self.assertEqual(self.print_pages(page, name), ["1"])

    def test_6_the_page_fits_a_phone(self):
        phone = start_browser(390, 844, "phone")
        try:
            phone.get(LARGE_PAGE.resolve().as_uri())
            overflow = phone.execute_script(
                "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            self.assertLessEqual(overflow, 0)
        finally:
            phone.quit()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
