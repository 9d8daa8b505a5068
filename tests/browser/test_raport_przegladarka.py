#!/usr/bin/env python3
"""The conversion report in a real browser.

Converts a BGŻ statement whose dates and statement numbers do not convert with
the console program, which saves the report (-raport), opens the document in
headless Chromium and clicks the title row: every cell of the table must hide
and the icon turn to the collapsed one; a second click brings both back.

Usage: test_raport_przegladarka.py CLI STATEMENT CHROMIUM CHROMEDRIVER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CLI, WYCIAG, CHROMIUM, CHROMEDRIVER = sys.argv[1:5]


def wlacz_przegladarke(katalog):
    opcje = webdriver.ChromeOptions()
    opcje.binary_location = CHROMIUM
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run",
              "--user-data-dir=" + os.path.join(katalog, "profil"), "--window-size=1000,800"):
        opcje.add_argument(a)
    przegladarka = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=opcje)
    przegladarka.set_page_load_timeout(60)
    return przegladarka


class RaportWPrzegladarce(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.katalog = tempfile.mkdtemp(prefix="mt940zk-raport-")
        # A successful run keeps backup copies beside the input: work on a copy.
        wejscie = os.path.join(cls.katalog, "bgz_bledne.sta")
        shutil.copy(WYCIAG, wejscie)
        cls.raport = os.path.join(cls.katalog, "raport.html")
        wynik = subprocess.run([CLI, "-in", wejscie, "-out", os.path.join(cls.katalog, "wynik.txt"), "-f", "14",
                                "-raport", cls.raport], capture_output=True, timeout=60)
        cls.stderr = wynik.stderr.decode("utf-8", "replace")
        cls.kod = wynik.returncode
        cls.przegladarka = None
        if os.path.exists(cls.raport):
            cls.przegladarka = wlacz_przegladarke(cls.katalog)
            cls.przegladarka.get("file://" + cls.raport)

    @classmethod
    def tearDownClass(cls):
        if cls.przegladarka:
            cls.przegladarka.quit()
        shutil.rmtree(cls.katalog, ignore_errors=True)

    def stan(self):
        """Display of every cell, the icon's name and source, the icon's width."""
        p = self.przegladarka
        tabela = p.find_element(By.ID, "t0")
        komorki = [td.value_of_css_property("display") for td in tabela.find_elements(By.TAG_NAME, "td")]
        ikona = tabela.find_element(By.CSS_SELECTOR, "tr.title th img")
        WebDriverWait(p, 10).until(lambda d: d.execute_script("return arguments[0].complete", ikona))
        szerokosc = p.execute_script("return arguments[0].naturalWidth", ikona)
        return komorki, ikona.get_attribute("name"), ikona.get_attribute("src"), szerokosc

    def test_klik_w_tytul_zwija_i_rozwija_tabele(self):
        self.assertEqual(self.kod, 3, self.stderr)
        self.assertIsNotNone(self.przegladarka, "brak pliku raportu:\n" + self.stderr)
        p = self.przegladarka
        tytul = p.find_element(By.CSS_SELECTOR, "#t0 tr.title th")
        # The saved file is read as UTF-8: Polish letters arrive intact.
        self.assertEqual(p.execute_script("return document.characterSet"), "UTF-8")
        self.assertIn("Import wyciągu", tytul.text)
        tabela = p.find_element(By.ID, "t0")
        self.assertIn("Błąd w konwersji daty w linni 2, typ Data oper.", tabela.text)

        komorki, nazwa, zrodlo_rozwinietej, szerokosc = self.stan()
        # Seven entries (time and text) and six empty rows between them.
        self.assertEqual(len(komorki), 7 * 2 + 6)
        self.assertEqual(set(komorki), {"table-cell"})
        self.assertEqual(nazwa, "open")
        self.assertEqual(szerokosc, 10)

        tytul.click()
        komorki, nazwa, zrodlo, szerokosc = self.stan()
        self.assertEqual(set(komorki), {"none"})
        self.assertEqual(nazwa, "closed")
        self.assertNotEqual(zrodlo, zrodlo_rozwinietej)
        self.assertTrue(zrodlo.startswith("data:image/png;base64,"))
        self.assertEqual(szerokosc, 10, "ikona zwiniętej sekcji nie jest obrazem 10 x 10")
        self.assertTrue(tytul.is_displayed())
        self.assertNotIn("Błąd w konwersji", tabela.text)

        tytul.click()
        komorki, nazwa, zrodlo, _ = self.stan()
        self.assertEqual(set(komorki), {"table-cell"})
        self.assertEqual(nazwa, "open")
        self.assertEqual(zrodlo, zrodlo_rozwinietej)
        self.assertIn("Błąd w konwersji daty w linni 2, typ Data oper.", tabela.text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
