// Latin-1 letters are written as escapes, Czech letters with a caron or a
// ring on font page 2 ("|2|c|0|"); Russian is on the Cyrillic page ("|1|",
// Windows-1251 codes). Each entry with escapes carries its UTF-8 form in a
// comment above it.

#include "text/update_page_texts.h"

const LocalizedText kSoftwareUpdateTitle = {{
    "Software Update",
    // Mise à jour du logiciel
    "Mise \xE0 jour du logiciel",
    "Software-Update",
    // Actualización de software
    "Actualizaci\xF3n de software",
    "Aggiornamento software",
    "Softwareopdatering",
    "Programuppdatering",
    // Обновление ПО
    "|1|\xCE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xE5 \xCF\xCE",
    "Aktualizace softwaru",
    "Software-update",
    // Ohjelmistopäivitys
    "Ohjelmistop\xE4ivitys",
}};

const LocalizedText kUpdateProductCaption = {{
    "Product",
    "Produit",
    "Produkt",
    "Producto",
    "Prodotto",
    "Produkt",
    "Produkt",
    // Изделие
    "|1|\xC8\xE7\xE4\xE5\xEB\xE8\xE5",
    // Výrobek
    "V\xFDrobek",
    "Product",
    "Tuote",
}};

const LocalizedText kUpdateInProgressText = {{
    "A software update is in progress...",
    // Mise à jour du logiciel en cours...
    "Mise \xE0 jour du logiciel en cours...",
    // Software-Update läuft...
    "Software-Update l\xE4uft...",
    // Actualización de software en curso...
    "Actualizaci\xF3n de software en curso...",
    "Aggiornamento software in corso...",
    "Softwareopdatering i gang...",
    // Programuppdatering pågår...
    "Programuppdatering p\xE5g\xE5r...",
    // Идет обновление ПО...
    "|1|\xC8\xE4\xE5\xF2 \xEE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xE5 \xCF\xCE...",
    // Probíhá aktualizace softwaru...
    "Prob\xEDh\xE1 aktualizace softwaru...",
    "Software-update wordt uitgevoerd...",
    // Ohjelmistopäivitys käynnissä...
    "Ohjelmistop\xE4ivitys k\xE4ynniss\xE4...",
}};

const LocalizedText kUpdateProgressCaption = {{
    "Progress",
    "Progression",
    "Fortschritt",
    "Progreso",
    "Avanzamento",
    "Fremskridt",
    // Förlopp
    "F\xF6rlopp",
    // Выполнение
    "|1|\xC2\xFB\xEF\xEE\xEB\xED\xE5\xED\xE8\xE5",
    // Průběh
    "Pr|2|u|0|b|2|e|0|h",
    "Voortgang",
    "Edistyminen",
}};

const LocalizedText kUpdateFilenameCaption = {{
    "Filename",
    "Nom de fichier",
    "Dateiname",
    "Nombre de archivo",
    "Nome file",
    "Filnavn",
    "Filnamn",
    // Имя файла
    "|1|\xC8\xEC\xFF \xF4\xE0\xE9\xEB\xE0",
    // Název souboru
    "N\xE1zev souboru",
    "Bestandsnaam",
    "Tiedostonimi",
}};

const LocalizedText kUpdateDeviceListCaption = {{
    "Device List",
    "Liste des appareils",
    // Geräteliste
    "Ger\xE4teliste",
    "Lista de dispositivos",
    "Elenco dispositivi",
    "Enhedsliste",
    "Enhetslista",
    // Список устройств
    "|1|\xD1\xEF\xE8\xF1\xEE\xEA \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2",
    // Seznam zařízení
    "Seznam za|2|r|0|\xEDzen\xED",
    "Apparatenlijst",
    "Laiteluettelo",
}};

const LocalizedText kUpdateOldText = {{
    "Update Old",
    // Mettre à jour anciens
    "Mettre \xE0 jour anciens",
    "Alte aktualisieren",
    "Actualizar antiguos",
    "Aggiorna vecchi",
    "Opdater gamle",
    "Uppdatera gamla",
    // Обновить старые
    "|1|\xCE\xE1\xED\xEE\xE2\xE8\xF2\xFC \xF1\xF2\xE0\xF0\xFB\xE5",
    // Aktualizovat staré
    "Aktualizovat star\xE9",
    "Oude bijwerken",
    // Päivitä vanhat
    "P\xE4ivit\xE4 vanhat",
}};

const LocalizedText kUpdateAllText = {{
    "Update All",
    // Tout mettre à jour
    "Tout mettre \xE0 jour",
    "Alle aktualisieren",
    "Actualizar todos",
    "Aggiorna tutti",
    "Opdater alle",
    "Uppdatera alla",
    // Обновить все
    "|1|\xCE\xE1\xED\xEE\xE2\xE8\xF2\xFC \xE2\xF1\xE5",
    // Aktualizovat vše
    "Aktualizovat v|2|s|0|e",
    "Alles bijwerken",
    // Päivitä kaikki
    "P\xE4ivit\xE4 kaikki",
}};

const LocalizedText kWaitingForSerialDataText = {{
    "Waiting for serial data",
    // Attente des données série
    "Attente des donn\xE9" "es s\xE9rie",
    "Warte auf serielle Daten",
    "Esperando datos serie",
    "In attesa di dati seriali",
    // Venter på serielle data
    "Venter p\xE5 serielle data",
    // Väntar på seriella data
    "V\xE4ntar p\xE5 seriella data",
    // Ожидание последовательных данных
    "|1|\xCE\xE6\xE8\xE4\xE0\xED\xE8\xE5 \xEF\xEE\xF1\xEB\xE5\xE4\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xED\xFB\xF5 \xE4\xE0\xED\xED\xFB\xF5",
    // Čekání na sériová data
    "|2|C|0|ek\xE1n\xED na s\xE9riov\xE1 data",
    // Wachten op seriële gegevens
    "Wachten op seri\xEBle gegevens",
    "Odotetaan sarjadataa",
}};

const LocalizedText kWritingToMemoryText = {{
    "Writing data to memory",
    // Écriture des données en mémoire
    "\xC9" "criture des donn\xE9" "es en m\xE9moire",
    "Daten werden gespeichert",
    "Escribiendo datos en la memoria",
    "Scrittura dati in memoria",
    "Skriver data til hukommelsen",
    "Skriver data till minnet",
    // Запись данных в память
    "|1|\xC7\xE0\xEF\xE8\xF1\xFC \xE4\xE0\xED\xED\xFB\xF5 \xE2 \xEF\xE0\xEC\xFF\xF2\xFC",
    // Zápis dat do paměti
    "Z\xE1pis dat do pam|2|e|0|ti",
    "Gegevens naar geheugen schrijven",
    "Kirjoitetaan tietoja muistiin",
}};

const LocalizedText kLoadingFromMemoryText = {{
    "Loading data from memory",
    // Chargement des données de la mémoire
    "Chargement des donn\xE9" "es de la m\xE9moire",
    "Daten werden aus dem Speicher geladen",
    "Cargando datos de la memoria",
    "Caricamento dati dalla memoria",
    // Indlæser data fra hukommelsen
    "Indl\xE6ser data fra hukommelsen",
    // Läser data från minnet
    "L\xE4ser data fr\xE5n minnet",
    // Загрузка данных из памяти
    "|1|\xC7\xE0\xE3\xF0\xF3\xE7\xEA\xE0 \xE4\xE0\xED\xED\xFB\xF5 \xE8\xE7 \xEF\xE0\xEC\xFF\xF2\xE8",
    // Načítání dat z paměti
    "Na|2|c|0|\xEDt\xE1n\xED dat z pam|2|e|0|ti",
    "Gegevens uit geheugen laden",
    "Ladataan tietoja muistista",
}};

const LocalizedText kReceivingPacketsText = {{
    "Receiving Packets\n",
    // Réception des paquets\n
    "R\xE9" "ception des paquets\n",
    "Pakete werden empfangen\n",
    "Recibiendo paquetes\n",
    "Ricezione pacchetti\n",
    "Modtager pakker\n",
    "Tar emot paket\n",
    // Прием пакетов\n
    "|1|\xCF\xF0\xE8\xE5\xEC \xEF\xE0\xEA\xE5\xF2\xEE\xE2\n",
    // Příjem paketů\n
    "P|2|r|0|\xEDjem paket|2|u|0|\n",
    "Pakketten ontvangen\n",
    "Vastaanotetaan paketteja\n",
}};

const LocalizedText kBufferStatusText = {{
    "\n\nBuffer status:\n",
    // \n\nÉtat du tampon :\n
    "\n\n\xC9tat du tampon :\n",
    "\n\nPufferstatus:\n",
    // \n\nEstado del búfer:\n
    "\n\nEstado del b\xFA" "fer:\n",
    "\n\nStato del buffer:\n",
    "\n\nBufferstatus:\n",
    "\n\nBuffertstatus:\n",
    // \n\nСостояние буфера:\n
    "|1|\n\n\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5 \xE1\xF3\xF4\xE5\xF0\xE0:\n",
    // \n\nStav vyrovnávací paměti:\n
    "\n\nStav vyrovn\xE1vac\xED pam|2|e|0|ti:\n",
    "\n\nBufferstatus:\n",
    "\n\nPuskurin tila:\n",
}};

const LocalizedText kReceivingUpdateDataText = {{
    "Receiving Update Data.",
    // Réception des données de mise à jour.
    "R\xE9" "ception des donn\xE9" "es de mise \xE0 jour.",
    "Update-Daten werden empfangen.",
    // Recibiendo datos de actualización.
    "Recibiendo datos de actualizaci\xF3n.",
    "Ricezione dati di aggiornamento.",
    "Modtager opdateringsdata.",
    "Tar emot uppdateringsdata.",
    // Прием данных обновления.
    "|1|\xCF\xF0\xE8\xE5\xEC \xE4\xE0\xED\xED\xFB\xF5 \xEE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xFF.",
    // Příjem aktualizačních dat.
    "P|2|r|0|\xEDjem aktualiza|2|c|0|n\xED" "ch dat.",
    "Updategegevens ontvangen.",
    // Vastaanotetaan päivitystietoja.
    "Vastaanotetaan p\xE4ivitystietoja.",
}};

const LocalizedText kReceivingUserDataText = {{
    "Receiving User Data.",
    // Réception des données utilisateur.
    "R\xE9" "ception des donn\xE9" "es utilisateur.",
    "Benutzerdaten werden empfangen.",
    "Recibiendo datos de usuario.",
    "Ricezione dati utente.",
    "Modtager brugerdata.",
    // Tar emot användardata.
    "Tar emot anv\xE4ndardata.",
    // Прием данных пользователя.
    "|1|\xCF\xF0\xE8\xE5\xEC \xE4\xE0\xED\xED\xFB\xF5 \xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF.",
    // Příjem uživatelských dat.
    "P|2|r|0|\xEDjem u|2|z|0|ivatelsk\xFD" "ch dat.",
    "Gebruikersgegevens ontvangen.",
    // Vastaanotetaan käyttäjätietoja.
    "Vastaanotetaan k\xE4ytt\xE4j\xE4tietoja.",
}};

const LocalizedText kWrongProductText = {{
    "Wrong product (",
    "Mauvais produit (",
    "Falsches Produkt (",
    "Producto incorrecto (",
    "Prodotto errato (",
    "Forkert produkt (",
    "Fel produkt (",
    // Неверное изделие (
    "|1|\xCD\xE5\xE2\xE5\xF0\xED\xEE\xE5 \xE8\xE7\xE4\xE5\xEB\xE8\xE5 (",
    // Nesprávný výrobek (
    "Nespr\xE1vn\xFD v\xFDrobek (",
    "Verkeerd product (",
    // Väärä tuote (
    "V\xE4\xE4r\xE4 tuote (",
}};

const LocalizedText kUpdateSuccessText = {{
    "Success!",
    // Réussi !
    "R\xE9ussi !",
    "Erfolgreich!",
    // The fonts have no inverted exclamation mark.
    "Correcto!",
    "Riuscito!",
    // Fuldført!
    "Fuldf\xF8rt!",
    "Klart!",
    // Успешно!
    "|1|\xD3\xF1\xEF\xE5\xF8\xED\xEE!",
    // Úspěch!
    "\xDAsp|2|e|0|ch!",
    "Geslaagd!",
    "Onnistui!",
}};

const LocalizedText kCrcFailedText = {{
    "CRC Failed",
    "Erreur CRC",
    "CRC-Fehler",
    "Error de CRC",
    "Errore CRC",
    "CRC-fejl",
    "CRC-fel",
    // Ошибка CRC
    "|1|\xCE\xF8\xE8\xE1\xEA\xE0 CRC",
    "Chyba CRC",
    "CRC-fout",
    "CRC-virhe",
}};

const LocalizedText kChecksumErrorText = {{
    "Checksum error in data transfer. Please try again.",
    // Erreur de somme de contrôle lors du transfert. Veuillez réessayer.
    "Erreur de somme de contr\xF4le lors du transfert. Veuillez r\xE9" "essayer.",
    // Prüfsummenfehler bei der Datenübertragung. Bitte erneut versuchen.
    "Pr\xFC" "fsummenfehler bei der Daten\xFC" "bertragung. Bitte erneut versuchen.",
    // Error de suma de comprobación en la transferencia. Inténtelo de nuevo.
    "Error de suma de comprobaci\xF3n en la transferencia. Int\xE9ntelo de nuevo.",
    "Errore di checksum nel trasferimento dati. Riprovare.",
    // Kontrolsumfejl i dataoverførslen. Prøv igen.
    "Kontrolsumfejl i dataoverf\xF8rslen. Pr\xF8v igen.",
    // Kontrollsummefel i dataöverföringen. Försök igen.
    "Kontrollsummefel i data\xF6verf\xF6ringen. F\xF6rs\xF6k igen.",
    // Ошибка контрольной суммы при передаче данных. Повторите попытку.
    "|1|\xCE\xF8\xE8\xE1\xEA\xE0 \xEA\xEE\xED\xF2\xF0\xEE\xEB\xFC\xED\xEE\xE9 \xF1\xF3\xEC\xEC\xFB \xEF\xF0\xE8 \xEF\xE5\xF0\xE5\xE4\xE0\xF7\xE5 \xE4\xE0\xED\xED\xFB\xF5. \xCF\xEE\xE2\xF2\xEE\xF0\xE8\xF2\xE5 \xEF\xEE\xEF\xFB\xF2\xEA\xF3.",
    // Chyba kontrolního součtu při přenosu dat. Zkuste to znovu.
    "Chyba kontroln\xEDho sou|2|c|0|tu p|2|r|0|i p|2|r|0|enosu dat. Zkuste to znovu.",
    "Controlesomfout bij gegevensoverdracht. Probeer het opnieuw.",
    // Tarkistussummavirhe tiedonsiirrossa. Yritä uudelleen.
    "Tarkistussummavirhe tiedonsiirrossa. Yrit\xE4 uudelleen.",
}};

// ---- the reprogramming of bus devices ----

const LocalizedText kUnknownDeviceText = {{
    "Unknown Device",
    "Appareil inconnu",
    // Unbekanntes Gerät
    "Unbekanntes Ger\xE4t",
    "Dispositivo desconocido",
    "Dispositivo sconosciuto",
    "Ukendt enhed",
    // Okänd enhet
    "Ok\xE4nd enhet",
    // Неизвестное устройство
    "|1|\xCD\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xED\xEE\xE5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE",
    // Neznámé zařízení
    "Nezn\xE1m\xE9 za|2|r|0|\xEDzen\xED",
    "Onbekend apparaat",
    "Tuntematon laite",
}};

const LocalizedText kUpdateDevicesQuestion = {{
    "Are you sure you want to update these devices?",
    // Voulez-vous vraiment mettre à jour ces appareils ?
    "Voulez-vous vraiment mettre \xE0 jour ces appareils ?",
    // Möchten Sie diese Geräte wirklich aktualisieren?
    "M\xF6" "chten Sie diese Ger\xE4te wirklich aktualisieren?",
    // ¿Seguro que desea actualizar estos dispositivos?
    "\xBFSeguro que desea actualizar estos dispositivos?",
    "Aggiornare davvero questi dispositivi?",
    // Er du sikker på, at du vil opdatere disse enheder?
    "Er du sikker p\xE5, at du vil opdatere disse enheder?",
    "Vill du verkligen uppdatera dessa enheter?",
    // Вы уверены, что хотите обновить эти устройства?
    "|1|\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 \xEE\xE1\xED\xEE\xE2\xE8\xF2\xFC \xFD\xF2\xE8 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0?",
    // Opravdu chcete aktualizovat tato zařízení?
    "Opravdu chcete aktualizovat tato za|2|r|0|\xEDzen\xED?",
    "Weet u zeker dat u deze apparaten wilt bijwerken?",
    // Haluatko varmasti päivittää nämä laitteet?
    "Haluatko varmasti p\xE4ivitt\xE4\xE4 n\xE4m\xE4 laitteet?",
}};

const LocalizedText kTryAnywayQuestion = {{
    "No units have been found to reprogram.  Do you want to try anyway?",
    // Aucun appareil à reprogrammer n'a été trouvé.  Voulez-vous essayer quand même ?
    "Aucun appareil \xE0 reprogrammer n'a \xE9t\xE9 trouv\xE9.  Voulez-vous essayer quand m\xEAme ?",
    // Es wurden keine Geräte zum Umprogrammieren gefunden.  Trotzdem versuchen?
    "Es wurden keine Ger\xE4te zum Umprogrammieren gefunden.  Trotzdem versuchen?",
    // No se encontraron unidades para reprogramar.  ¿Desea intentarlo de todos modos?
    "No se encontraron unidades para reprogramar.  \xBF" "Desea intentarlo de todos modos?",
    // Nessuna unità da riprogrammare trovata.  Provare comunque?
    "Nessuna unit\xE0 da riprogrammare trovata.  Provare comunque?",
    // Der blev ikke fundet nogen enheder at omprogrammere.  Vil du prøve alligevel?
    "Der blev ikke fundet nogen enheder at omprogrammere.  Vil du pr\xF8ve alligevel?",
    // Inga enheter att programmera om hittades.  Vill du försöka ändå?
    "Inga enheter att programmera om hittades.  Vill du f\xF6rs\xF6ka \xE4nd\xE5?",
    // Устройства для перепрограммирования не найдены.  Все равно попробовать?
    "|1|\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0 \xE4\xEB\xFF \xEF\xE5\xF0\xE5\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xFF \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED\xFB.  \xC2\xF1\xE5 \xF0\xE0\xE2\xED\xEE \xEF\xEE\xEF\xF0\xEE\xE1\xEE\xE2\xE0\xF2\xFC?",
    // Nebyla nalezena žádná zařízení k přeprogramování.  Chcete to přesto zkusit?
    "Nebyla nalezena |2|z|0|\xE1" "dn\xE1 za|2|r|0|\xEDzen\xED k p|2|r|0|eprogramov\xE1n\xED.  Chcete to p|2|r|0|esto zkusit?",
    "Er zijn geen apparaten gevonden om te herprogrammeren.  Toch proberen?",
    // Uudelleenohjelmoitavia laitteita ei löytynyt.  Yritetäänkö silti?
    "Uudelleenohjelmoitavia laitteita ei l\xF6ytynyt.  Yritet\xE4\xE4nk\xF6 silti?",
}};

const LocalizedText kTargetReadyText = {{
    "Ready",
    // Prêt
    "Pr\xEAt",
    "Bereit",
    "Listo",
    "Pronto",
    "Klar",
    "Redo",
    // Готово
    "|1|\xC3\xEE\xF2\xEE\xE2\xEE",
    // Připraveno
    "P|2|r|0|ipraveno",
    "Gereed",
    "Valmis",
}};

const LocalizedText kTargetWaitingText = {{
    "Waiting",
    "En attente",
    "Wartet",
    "Esperando",
    "In attesa",
    "Venter",
    // Väntar
    "V\xE4ntar",
    // Ожидание
    "|1|\xCE\xE6\xE8\xE4\xE0\xED\xE8\xE5",
    // Čeká
    "|2|C|0|ek\xE1",
    "Wachten",
    "Odottaa",
}};

const LocalizedText kTargetReceivingText = {{
    "Receiving",
    // Réception
    "R\xE9" "ception",
    "Empfang",
    "Recibiendo",
    "Ricezione",
    "Modtager",
    "Tar emot",
    // Прием
    "|1|\xCF\xF0\xE8\xE5\xEC",
    // Příjem
    "P|2|r|0|\xEDjem",
    "Ontvangen",
    "Vastaanottaa",
}};

const LocalizedText kTargetCompleteText = {{
    "Complete",
    // Terminé
    "Termin\xE9",
    "Fertig",
    "Completo",
    "Completato",
    // Fuldført
    "Fuldf\xF8rt",
    "Klar",
    // Завершено
    "|1|\xC7\xE0\xE2\xE5\xF0\xF8\xE5\xED\xEE",
    // Dokončeno
    "Dokon|2|c|0|eno",
    "Voltooid",
    "Valmis",
}};

const LocalizedText kTargetNotRespondingText = {{
    "Not Responding",
    // Ne répond pas
    "Ne r\xE9pond pas",
    "Reagiert nicht",
    "No responde",
    "Non risponde",
    "Svarer ikke",
    "Svarar inte",
    // Не отвечает
    "|1|\xCD\xE5 \xEE\xF2\xE2\xE5\xF7\xE0\xE5\xF2",
    // Neodpovídá
    "Neodpov\xED" "d\xE1",
    "Reageert niet",
    "Ei vastaa",
}};

const LocalizedText kTargetUpToDateText = {{
    "Code up to date",
    // Code à jour
    "Code \xE0 jour",
    "Code aktuell",
    // Código actualizado
    "C\xF3" "digo actualizado",
    "Codice aggiornato",
    "Kode opdateret",
    "Koden aktuell",
    // Код актуален
    "|1|\xCA\xEE\xE4 \xE0\xEA\xF2\xF3\xE0\xEB\xE5\xED",
    // Kód je aktuální
    "K\xF3" "d je aktu\xE1ln\xED",
    "Code actueel",
    "Koodi ajan tasalla",
}};

const LocalizedText kTargetChecksumErrorText = {{
    "Checksum Error",
    "Erreur de somme",
    // Prüfsummenfehler
    "Pr\xFC" "fsummenfehler",
    "Error de suma",
    "Errore checksum",
    "Kontrolsumfejl",
    "Kontrollsummefel",
    // Ошибка суммы
    "|1|\xCE\xF8\xE8\xE1\xEA\xE0 \xF1\xF3\xEC\xEC\xFB",
    // Chyba součtu
    "Chyba sou|2|c|0|tu",
    "Controlesomfout",
    "Summavirhe",
}};

const LocalizedText kReprogramTitle = {{
    "Reprogram",
    "Reprogrammer",
    "Umprogrammieren",
    "Reprogramar",
    "Riprogramma",
    "Omprogrammer",
    "Programmera om",
    // Перепрограммирование
    "|1|\xCF\xE5\xF0\xE5\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5",
    // Přeprogramování
    "P|2|r|0|eprogramov\xE1n\xED",
    "Herprogrammeren",
    "Uudelleenohjelmointi",
}};

const LocalizedText kReprogramSuccessText = {{
    "Reprogram successful!",
    // Reprogrammation réussie !
    "Reprogrammation r\xE9ussie !",
    "Umprogrammierung erfolgreich!",
    // Reprogramación correcta.
    "Reprogramaci\xF3n correcta.",
    "Riprogrammazione riuscita!",
    // Omprogrammering fuldført!
    "Omprogrammering fuldf\xF8rt!",
    "Omprogrammeringen lyckades!",
    // Перепрограммирование выполнено!
    "|1|\xCF\xE5\xF0\xE5\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5 \xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE!",
    // Přeprogramování proběhlo úspěšně!
    "P|2|r|0|eprogramov\xE1n\xED prob|2|e|0|hlo \xFAsp|2|e|0||2|s|0|n|2|e|0|!",
    "Herprogrammeren geslaagd!",
    "Uudelleenohjelmointi onnistui!",
}};

const LocalizedText kDevicesTimedOutText = {{
    "Some devices timed out and may not have finished reprogramming.",
    // Certains appareils n'ont pas répondu et n'ont peut-être pas terminé la reprogrammation.
    "Certains appareils n'ont pas r\xE9pondu et n'ont peut-\xEAtre pas termin\xE9 la reprogrammation.",
    // Einige Geräte antworten nicht mehr und sind vielleicht nicht fertig umprogrammiert.
    "Einige Ger\xE4te antworten nicht mehr und sind vielleicht nicht fertig umprogrammiert.",
    // Algunos dispositivos no respondieron y puede que no hayan terminado la reprogramación.
    "Algunos dispositivos no respondieron y puede que no hayan terminado la reprogramaci\xF3n.",
    "Alcuni dispositivi non rispondono e potrebbero non aver completato la riprogrammazione.",
    // Nogle enheder svarede ikke og er måske ikke færdige med omprogrammeringen.
    "Nogle enheder svarede ikke og er m\xE5ske ikke f\xE6rdige med omprogrammeringen.",
    // Några enheter svarade inte och kanske inte är färdigprogrammerade.
    "N\xE5gra enheter svarade inte och kanske inte \xE4r f\xE4rdigprogrammerade.",
    // Некоторые устройства не ответили и, возможно, не завершили перепрограммирование.
    "|1|\xCD\xE5\xEA\xEE\xF2\xEE\xF0\xFB\xE5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0 \xED\xE5 \xEE\xF2\xE2\xE5\xF2\xE8\xEB\xE8 \xE8, \xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE, \xED\xE5 \xE7\xE0\xE2\xE5\xF0\xF8\xE8\xEB\xE8 \xEF\xE5\xF0\xE5\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5.",
    // Některá zařízení neodpověděla a možná nedokončila přeprogramování.
    "N|2|e|0|kter\xE1 za|2|r|0|\xEDzen\xED neodpov|2|e|0|d|2|e|0|la a mo|2|z|0|n\xE1 nedokon|2|c|0|ila p|2|r|0|eprogramov\xE1n\xED.",
    "Sommige apparaten reageerden niet en zijn mogelijk niet klaar met herprogrammeren.",
    // Jotkin laitteet eivät vastanneet eivätkä ehkä ole valmiita.
    "Jotkin laitteet eiv\xE4t vastanneet eiv\xE4tk\xE4 ehk\xE4 ole valmiita.",
}};

const LocalizedText kDevicesChecksumErrorsText = {{
    "Some devices had checksum errors and may need to be reprogrammed.",
    // Certains appareils ont eu des erreurs de somme de contrôle et doivent peut-être être reprogrammés.
    "Certains appareils ont eu des erreurs de somme de contr\xF4le et doivent peut-\xEAtre \xEAtre reprogramm\xE9s.",
    // Einige Geräte hatten Prüfsummenfehler und müssen vielleicht neu programmiert werden.
    "Einige Ger\xE4te hatten Pr\xFC" "fsummenfehler und m\xFCssen vielleicht neu programmiert werden.",
    "Algunos dispositivos tuvieron errores de suma y puede que deban reprogramarse.",
    "Alcuni dispositivi hanno avuto errori di checksum e potrebbero dover essere riprogrammati.",
    // Nogle enheder havde kontrolsumfejl og skal måske omprogrammeres.
    "Nogle enheder havde kontrolsumfejl og skal m\xE5ske omprogrammeres.",
    // Några enheter hade kontrollsummefel och kan behöva programmeras om.
    "N\xE5gra enheter hade kontrollsummefel och kan beh\xF6va programmeras om.",
    // На некоторых устройствах ошибка контрольной суммы; их может потребоваться перепрограммировать.
    "|1|\xCD\xE0 \xED\xE5\xEA\xEE\xF2\xEE\xF0\xFB\xF5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0\xF5 \xEE\xF8\xE8\xE1\xEA\xE0 \xEA\xEE\xED\xF2\xF0\xEE\xEB\xFC\xED\xEE\xE9 \xF1\xF3\xEC\xEC\xFB; \xE8\xF5 \xEC\xEE\xE6\xE5\xF2 \xEF\xEE\xF2\xF0\xE5\xE1\xEE\xE2\xE0\xF2\xFC\xF1\xFF \xEF\xE5\xF0\xE5\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE8\xF0\xEE\xE2\xE0\xF2\xFC.",
    // Některá zařízení měla chybu součtu a možná je třeba je přeprogramovat.
    "N|2|e|0|kter\xE1 za|2|r|0|\xEDzen\xED m|2|e|0|la chybu sou|2|c|0|tu a mo|2|z|0|n\xE1 je t|2|r|0|eba je p|2|r|0|eprogramovat.",
    "Sommige apparaten hadden controlesomfouten en moeten mogelijk opnieuw worden geprogrammeerd.",
    // Joissakin laitteissa oli summavirheitä, ja ne on ehkä ohjelmoitava uudelleen.
    "Joissakin laitteissa oli summavirheit\xE4, ja ne on ehk\xE4 ohjelmoitava uudelleen.",
}};

const LocalizedText kUnknownErrorText = {{
    "Unknown error #",
    "Erreur inconnue #",
    "Unbekannter Fehler Nr. ",
    "Error desconocido #",
    "Errore sconosciuto n. ",
    "Ukendt fejl nr. ",
    // Okänt fel nr 
    "Ok\xE4nt fel nr ",
    // Неизвестная ошибка #
    "|1|\xCD\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xED\xE0\xFF \xEE\xF8\xE8\xE1\xEA\xE0 #",
    // Neznámá chyba č. 
    "Nezn\xE1m\xE1 chyba |2|c|0|. ",
    "Onbekende fout nr. ",
    "Tuntematon virhe nro ",
}};

const LocalizedText kUpdatingText = {{
    "Updating ",
    // Mise à jour : 
    "Mise \xE0 jour : ",
    "Aktualisierung: ",
    "Actualizando ",
    "Aggiornamento: ",
    "Opdaterer ",
    "Uppdaterar ",
    // Обновление: 
    "|1|\xCE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xE5: ",
    "Aktualizace: ",
    "Bijwerken: ",
    // Päivitetään: 
    "P\xE4ivitet\xE4\xE4n: ",
}};

const LocalizedText kNotNewerSoftwareText = {{
    "The selected software is not newer than the software already in the ",
    // Le logiciel choisi n'est pas plus récent que celui déjà présent dans l'appareil 
    "Le logiciel choisi n'est pas plus r\xE9" "cent que celui d\xE9j\xE0 pr\xE9sent dans l'appareil ",
    // Die gewählte Software ist nicht neuer als die Software im Gerät 
    "Die gew\xE4hlte Software ist nicht neuer als die Software im Ger\xE4t ",
    // El software elegido no es más reciente que el que ya tiene el equipo 
    "El software elegido no es m\xE1s reciente que el que ya tiene el equipo ",
    // Il software scelto non è più recente di quello già presente nel dispositivo 
    "Il software scelto non \xE8 pi\xF9 recente di quello gi\xE0 presente nel dispositivo ",
    "Den valgte software er ikke nyere end den, der allerede er i ",
    // Den valda programvaran är inte nyare än den som redan finns i 
    "Den valda programvaran \xE4r inte nyare \xE4n den som redan finns i ",
    // Выбранное ПО не новее ПО, уже имеющегося в устройстве 
    "|1|\xC2\xFB\xE1\xF0\xE0\xED\xED\xEE\xE5 \xCF\xCE \xED\xE5 \xED\xEE\xE2\xE5\xE5 \xCF\xCE, \xF3\xE6\xE5 \xE8\xEC\xE5\xFE\xF9\xE5\xE3\xEE\xF1\xFF \xE2 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE5 ",
    // Zvolený software není novější než software již obsažený v zařízení 
    "Zvolen\xFD software nen\xED nov|2|e|0|j|2|s|0|\xED ne|2|z|0| software ji|2|z|0| obsa|2|z|0|en\xFD v za|2|r|0|\xEDzen\xED ",
    "De gekozen software is niet nieuwer dan de software die al in de ",
    "Valittu ohjelmisto ei ole uudempi kuin laitteessa jo oleva: ",
}};
