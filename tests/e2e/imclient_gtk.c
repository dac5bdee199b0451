/* Another program in GTK 3, as far as the input method can tell: a window
 * with one text field that writes its text, UTF-8, into the file named on
 * the command line whenever the text changes, and the preedit the input
 * method shows into the same name with ".preedit" added. The field is a GtkEntry, or
 * with "textview" a multi-line GtkTextView; a third argument names the window
 * (default "Input method client"). A line "clear" on the standard input
 * empties the field, so that one window serves many checks. */

#include <gtk/gtk.h>
#include <string.h>
#include <unistd.h>

static const char* text_path;
static char* preedit_path;
static GtkWidget* field;

static void write_text(const char* text)
{
    g_file_set_contents(text_path, text, -1, NULL);
}

static void entry_changed(GtkEditable* editable, gpointer unused)
{
    (void)unused;
    write_text(gtk_entry_get_text(GTK_ENTRY(editable)));
}

static void buffer_changed(GtkTextBuffer* buffer, gpointer unused)
{
    (void)unused;
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    char* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    write_text(text);
    g_free(text);
}

static void preedit_changed(GtkWidget* widget, const char* preedit, gpointer unused)
{
    (void)widget;
    (void)unused;
    g_file_set_contents(preedit_path, preedit, -1, NULL);
}

static gboolean command_arrived(GIOChannel* channel, GIOCondition condition, gpointer unused)
{
    (void)unused;
    char line[64];
    /* One read of what is there: GLib's buffered reads would wait for more. */
    const ssize_t size = (condition & G_IO_IN) ? read(g_io_channel_unix_get_fd(channel), line, sizeof line) : 0;
    if (size <= 0)
        return G_SOURCE_REMOVE; /* the end of the input, or none at all */
    if (size >= 5 && strncmp(line, "clear", 5) == 0) {
        if (GTK_IS_ENTRY(field))
            gtk_entry_set_text(GTK_ENTRY(field), "");
        else
            gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)), "", -1);
        write_text(""); /* also when it was empty already */
    }
    return G_SOURCE_CONTINUE;
}

int main(int argc, char* argv[])
{
    gtk_init(&argc, &argv);
    if (argc < 2)
        return 2;
    text_path = argv[1];
    preedit_path = g_strconcat(text_path, ".preedit", NULL);
    const gboolean multi_line = argc > 2 && strcmp(argv[2], "textview") == 0;

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), argc > 3 ? argv[3] : "Input method client");
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    if (multi_line) {
        field = gtk_text_view_new();
        g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)), "changed", G_CALLBACK(buffer_changed), NULL);
        gtk_window_set_default_size(GTK_WINDOW(window), 480, 160);
    } else {
        field = gtk_entry_new();
        g_signal_connect(field, "changed", G_CALLBACK(entry_changed), NULL);
        gtk_window_set_default_size(GTK_WINDOW(window), 480, 60);
    }
    g_signal_connect(field, "preedit-changed", G_CALLBACK(preedit_changed), NULL);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "entry, textview { font-size: 26px; }", -1, NULL);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    gtk_container_add(GTK_CONTAINER(window), field);

    GIOChannel* commands = g_io_channel_unix_new(0);
    g_io_channel_set_encoding(commands, NULL, NULL);
    g_io_add_watch(commands, G_IO_IN | G_IO_HUP | G_IO_ERR, command_arrived, NULL);

    gtk_widget_show_all(window);
    gtk_widget_grab_focus(field);
    gtk_main();
    g_io_channel_unref(commands);
    g_free(preedit_path);
    return 0;
}
