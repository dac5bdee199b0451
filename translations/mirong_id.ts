<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>BatakModeKeys</name>
    <message>
        <source>Comma</source>
        <translation>Koma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Titik</translation>
    </message>
    <message>
        <source>Grave accent</source>
        <translation>Aksen grave</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>tombol %1</translation>
    </message>
    <message>
        <source>Batak mode: %1</source>
        <translation>Mode Batak: %1</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>tanpa tombol</translation>
    </message>
    <message>
        <source> or </source>
        <translation> atau </translation>
    </message>
</context>
<context>
    <name>CharacterName</name>
    <message>
        <source>(unassigned; the composing font draws KA)</source>
        <translation>(tanpa nama Unicode; fon penyusun menggambarnya sebagai KA)</translation>
    </message>
    <message>
        <source>(unassigned; shown as a box with its code)</source>
        <translation>(tanpa nama Unicode; tampil sebagai kotak berisi kodenya)</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>The text could not be put on the clipboard, which another program may be holding. Nothing was copied; try again.</source>
        <translation>Teks tidak dapat ditaruh di papan klip, yang mungkin sedang dipegang program lain. Tidak ada yang disalin; coba lagi.</translation>
    </message>
</context>
<context>
    <name>CommandDescription</name>
    <message>
        <source>Writes two spaces at the caret</source>
        <translation>Menulis dua spasi di posisi kursor</translation>
    </message>
    <message>
        <source>Adds an empty line at the end of the text</source>
        <translation>Menambahkan baris kosong di akhir teks</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Menyalin seluruh teks ke papan klip</translation>
    </message>
    <message>
        <source>Prints the text on the default printer</source>
        <translation>Mencetak teks pada pencetak bawaan</translation>
    </message>
    <message>
        <source>Tells about the program and its font</source>
        <translation>Menjelaskan tentang program dan fonnya</translation>
    </message>
    <message>
        <source>Chooses the font of the text and of the keys</source>
        <translation>Memilih fon teks dan tombol</translation>
    </message>
    <message>
        <source>Clears the text</source>
        <translation>Menghapus teks</translation>
    </message>
    <message>
        <source>Switches the keyboard between Latin and Batak typing</source>
        <translation>Mengganti papan ketik antara ketik Latin dan ketik Batak</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Tanpa tindakan</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Copy as &amp;standard Unicode</source>
        <translation>Salin sebagai Unicode &amp;standar</translation>
    </message>
    <message>
        <source>Convert to standard &amp;Unicode</source>
        <translation>Ubah ke &amp;Unicode standar</translation>
    </message>
    <message>
        <source>Convert to &amp;composed form</source>
        <translation>Ubah ke bentuk &amp;gabungan</translation>
    </message>
    <message>
        <source>Fix the order of Batak signs</source>
        <translation>Perbaiki urutan tanda Batak</translation>
    </message>
    <message>
        <source>Convert the text to standard Unicode?</source>
        <translation>Ubah teks ke Unicode standar?</translation>
    </message>
    <message>
        <source>Copies and files keep the composing font&apos;s own form</source>
        <translation>Salinan dan berkas memakai bentuk gabungan milik fon penyusun</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Buka…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Simpan &amp;Sebagai…</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Simpan sebagai &amp;PDF…</translation>
    </message>
    <message>
        <source>The text has changed since it was last saved. Save it before it is lost?</source>
        <translation>Teks sudah berubah sejak terakhir disimpan. Simpan sebelum hilang?</translation>
    </message>
    <message>
        <source>Open a text file</source>
        <translation>Buka berkas teks</translation>
    </message>
    <message>
        <source>Save the text as</source>
        <translation>Simpan teks sebagai</translation>
    </message>
    <message>
        <source>Save the printed pages as a PDF file</source>
        <translation>Simpan halaman cetak sebagai berkas PDF</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Berkas teks (*.txt);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file </source>
        <translation>Tidak dapat menulis berkas PDF </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Tanpa judul</translation>
    </message>
    <message>
        <source>Mirong ended without saving %1 %2 of %3 at %4. Restore them?</source>
        <translation>Mirong tertutup sebelum menyimpan %1 %2 dari %3 pada %4. Pulihkan?</translation>
    </message>
    <message>
        <source>a new text</source>
        <translation>teks baru</translation>
    </message>
    <message>
        <source>character</source>
        <translation>karakter</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>karakter</translation>
    </message>
    <message>
        <source>It may be text from an older Windows editor (Windows-1252). Open it as Windows-1252? It will then be saved as UTF-8.</source>
        <translation>Mungkin ini teks dari penyunting Windows lama (Windows-1252). Buka sebagai Windows-1252? Teks itu nanti disimpan sebagai UTF-8.</translation>
    </message>
    <message>
        <source>The text was opened as Windows-1252 and is now saved as UTF-8: </source>
        <translation>Teks dibuka sebagai Windows-1252 dan kini disimpan sebagai UTF-8: </translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Baru</translation>
    </message>
    <message>
        <source>no recovery copy: it cannot be written</source>
        <translation>tanpa salinan pemulihan: tidak dapat ditulis</translation>
    </message>
    <message>
        <source>One file opens at a time. Not opened: %1.</source>
        <translation>Berkas dibuka satu per satu. Tidak dibuka: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>, joined to the consonant before the caret</source>
        <translation>, bergabung dengan konsonan sebelum kursor</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>letter %1</source>
        <translation>huruf %1</translation>
    </message>
    <message>
        <source>vowel sign %1</source>
        <translation>tanda vokal %1</translation>
    </message>
    <message>
        <source>consonant sign %1</source>
        <translation>tanda konsonan %1</translation>
    </message>
    <message>
        <source>sign %1</source>
        <translation>tanda %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>simbol %1</translation>
    </message>
    <message>
        <source>Sundanese letter %1</source>
        <translation>huruf Sunda %1</translation>
    </message>
    <message>
        <source>digit %1</source>
        <translation>angka %1</translation>
    </message>
    <message>
        <source>pangolat</source>
        <translation>pangolat</translation>
    </message>
    <message>
        <source>panongonan</source>
        <translation>panongonan</translation>
    </message>
    <message>
        <source>unassigned character</source>
        <translation>karakter tanpa nama Unicode</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ModeButton</name>
    <message>
        <source>Batak typing on, %1</source>
        <translation>Ketik Batak hidup, %1</translation>
    </message>
    <message>
        <source>Batak typing off</source>
        <translation>Ketik Batak mati</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Pencetak yang dipilih tidak sah</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Belum ada pencetak bawaan yang dipilih</translation>
    </message>
    <message>
        <source>&quot;Save as PDF…&quot; in the text&apos;s context menu (a right click on the text) writes the same pages to a PDF file.</source>
        <translation>&quot;Simpan sebagai PDF…&quot; di menu konteks teks (klik kanan pada teks) menulis halaman yang sama ke berkas PDF.</translation>
    </message>
    <message>
        <source>Save as PDF prints through Windows&apos; own PDF printer, &quot;Microsoft Print to PDF&quot;, which this computer does not have. Turn it on among the Windows features in the Control Panel, then try again.</source>
        <translation>Simpan sebagai PDF mencetak melalui pencetak PDF milik Windows, &quot;Microsoft Print to PDF&quot;, yang tidak ada di komputer ini. Aktifkan pencetak itu di antara fitur Windows di Panel Kontrol, lalu coba lagi.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Kandar</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lihat di:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder Induk</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ke folder induk</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Buat Folder Baru</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Buat folder baru</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan Daftar</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ganti ke tampilan daftar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan Rinci</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ganti ke tampilan rinci</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bilah sisi</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Daftar tempat dan markah</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama berkas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jenis berkas:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti nama</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Tampilkan berkas &amp;tersembunyi</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folder &amp;Baru</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder Baru</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Tampilkan </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Tempat Terkini</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sudah ada.
Ganti berkas itu?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Berkas tidak ditemukan.
Periksa apakah nama berkas sudah benar.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder tidak ditemukan.
Periksa apakah nama folder sudah benar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Yakin hendak menghapus &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; dilindungi dari penulisan.
Tetap hapus?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Folder tidak dapat dihapus.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tanggal Diubah</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Komputer Saya</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Jenis</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Oblik</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Apa saja</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunani</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Sirilik</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ibrani</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Suryani</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Dewanagari</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Gurmukhi</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibet</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Tionghoa Sederhana</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tionghoa Tradisional</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>N&apos;Ko</source>
        <translation>N&apos;Ko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>The Normal or Regular font weight</comment>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>Select Font</source>
        <translation>Pilih Fon</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fon</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>Ga&amp;ya fon</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Ukuran</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efek</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Coret</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Garis bawah</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Contoh</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Sistem &amp;tulisan</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Jangan simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Pulihkan</translation>
    </message>
    <message>
        <source>&amp;Open as Windows-1252</source>
        <translation>&amp;Buka sebagai Windows-1252</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jangan simpan</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Backtab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>U&amp;langi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Salin &amp;Lokasi Tautan</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be read: %2.</source>
        <translation>Salinan pemulihan &quot;%1&quot; tidak dapat dibaca: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; for recovery copies.</source>
        <translation>Tidak dapat membuat folder &quot;%1&quot; untuk salinan pemulihan.</translation>
    </message>
    <message>
        <source>Cannot write the recovery copy &quot;%1&quot;: %2.</source>
        <translation>Tidak dapat menulis salinan pemulihan &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>ukurannya terlalu besar</translation>
    </message>
    <message>
        <source>it is not a recovery copy</source>
        <translation>berkas itu bukan salinan pemulihan</translation>
    </message>
    <message>
        <source>its heading is damaged</source>
        <translation>bagian kepalanya rusak</translation>
    </message>
    <message>
        <source>it is cut short or too long</source>
        <translation>isinya terpotong atau terlalu panjang</translation>
    </message>
    <message>
        <source>its text is damaged</source>
        <translation>teksnya rusak</translation>
    </message>
    <message>
        <source> It was set aside as &quot;%1&quot;.</source>
        <translation> Berkas itu disisihkan sebagai &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;.</source>
        <translation>Tidak dapat mengunci &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the text is too large</source>
        <translation>teksnya terlalu besar</translation>
    </message>
    <message>
        <source>the file&apos;s path is too long</source>
        <translation>jalur berkasnya terlalu panjang</translation>
    </message>
</context>
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;Hapus teks itu</translation>
    </message>
</context>
<context>
    <name>StandardUnicode</name>
    <message>
        <source>the key %1</source>
        <translation>tombol %1</translation>
    </message>
    <message>
        <source>the keys %1 and %2</source>
        <translation>tombol %1 dan %2</translation>
    </message>
    <message>
        <source>, written by %1</source>
        <translation>, ditulis oleh %1</translation>
    </message>
    <message>
        <source>1 character has no standard Unicode form and was left as it is: %1. Other programs may show it as an empty box or not at all.</source>
        <translation>1 karakter tidak punya bentuk Unicode standar dan dibiarkan apa adanya: %1. Program lain mungkin menampilkannya sebagai kotak kosong atau tidak sama sekali.</translation>
    </message>
    <message>
        <source>%1 characters have no standard Unicode form and were left as they are: %2. Other programs may show them as empty boxes or not at all.</source>
        <translation>%1 karakter tidak punya bentuk Unicode standar dan dibiarkan apa adanya: %2. Program lain mungkin menampilkannya sebagai kotak kosong atau tidak sama sekali.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Tidak dapat membuka &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not valid UTF-8 text (byte offset %2: %1).</source>
        <translation>isinya bukan teks UTF-8 yang sah (posisi bita %2: %1).</translation>
    </message>
    <message>
        <source>it is not valid UTF-16 text (%1).</source>
        <translation>isinya bukan teks UTF-16 yang sah (%1).</translation>
    </message>
    <message>
        <source>it is not a text file (byte offset %1: a NUL character).</source>
        <translation>ini bukan berkas teks (posisi bita %1: karakter NUL).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Tidak dapat menyimpan &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a continuation byte without a lead byte</source>
        <translation>bita lanjutan tanpa bita awal</translation>
    </message>
    <message>
        <source>an overlong form</source>
        <translation>bentuk yang terlalu panjang</translation>
    </message>
    <message>
        <source>a code point above U+10FFFF</source>
        <translation>titik kode di atas U+10FFFF</translation>
    </message>
    <message>
        <source>the byte 0x%1, which UTF-8 never uses</source>
        <translation>bita 0x%1, yang tidak pernah dipakai UTF-8</translation>
    </message>
    <message>
        <source>a sequence cut short by the end of the file</source>
        <translation>urutan yang terpotong oleh akhir berkas</translation>
    </message>
    <message>
        <source>an incomplete sequence</source>
        <translation>urutan yang tidak lengkap</translation>
    </message>
    <message>
        <source>a surrogate encoded in UTF-8</source>
        <translation>surrogate yang dikodekan dalam UTF-8</translation>
    </message>
    <message>
        <source>it is %1 bytes long, an odd number, so the byte at offset %2 is half a code unit</source>
        <translation>panjangnya %1 bita, bilangan ganjil, sehingga bita pada posisi %2 hanya separuh unit kode</translation>
    </message>
    <message>
        <source>byte offset %2: an unpaired surrogate 0x%1</source>
        <translation>posisi bita %2: surrogate 0x%1 tanpa pasangan</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>ini folder, bukan berkas.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ini bukan berkas biasa.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB (%1 bytes), the most this editor opens.</source>
        <translation>ukurannya lebih dari 64 MiB (%1 bita), batas terbesar yang dibuka penyunting ini.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Tidak dapat membaca &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>lebih dari %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>baris %1, kolom %2</translation>
    </message>
    <message>
        <source>the text holds half of a surrogate pair (U+%1) at %2, which cannot be written as %3. Nothing was saved.</source>
        <translation>teks memuat separuh pasangan surrogate (U+%1) pada %2, yang tidak dapat ditulis sebagai %3. Tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>it is a folder, not a file. Nothing was saved.</source>
        <translation>ini folder, bukan berkas. Tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>. Nothing was saved.</source>
        <translation>. Tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>it looks like UTF-16 text without a byte-order mark (every other byte is mostly NUL), which cannot be told apart from other text. Save it as UTF-8, or as UTF-16 with a byte-order mark.</source>
        <translation>isinya tampak seperti teks UTF-16 tanpa tanda urutan bita (hampir setiap bita kedua NUL), yang tidak dapat dibedakan dari teks lain. Simpan sebagai UTF-8, atau sebagai UTF-16 dengan tanda urutan bita.</translation>
    </message>
</context>
<context>
    <name>TypingStyle</name>
    <message>
        <source>Keys as on the keyboard</source>
        <translation>Tombol seperti pada papan ketik</translation>
    </message>
    <message>
        <source>Phonetic: Toba</source>
        <translation>Fonetik: Toba</translation>
    </message>
    <message>
        <source>Phonetic: Mandailing</source>
        <translation>Fonetik: Mandailing</translation>
    </message>
    <message>
        <source>Batak typing</source>
        <translation>Ketik Batak</translation>
    </message>
    <message>
        <source>%1. Batak typing: %2</source>
        <translation>%1. Ketik Batak: %2</translation>
    </message>
    <message>
        <source>Phonetic: Karo</source>
        <translation>Fonetik: Karo</translation>
    </message>
    <message>
        <source>Phonetic: Simalungun</source>
        <translation>Fonetik: Simalungun</translation>
    </message>
    <message>
        <source>Phonetic: Pakpak</source>
        <translation>Fonetik: Pakpak</translation>
    </message>
</context>
</TS>
