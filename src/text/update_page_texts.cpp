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

