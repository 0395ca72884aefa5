#pragma once
/* The game module's entry points, as a host app calls them. This is the whole
 * surface between a host and the game: a host includes only this header.
 *
 * Threads: a host may call any entry from any thread. Calls are queued and run on
 * the game thread at the start of the next frame (zv_frame), in the order made.
 * At most 10000 calls wait for a frame; calls past that are refused, and the next
 * frame logs how many. */

#ifdef __cplusplus
extern "C" {
#endif

/* Host classes, by role, that the module calls static methods of. */
#define ZV_HOST_MAIN_ACTIVITY "main activity"
#define ZV_HOST_ENGINE_ACTIVITY "engine activity"
#define ZV_HOST_SHARE_BRIDGE "share bridge"
#define ZV_HOST_ANALYTICS "analytics"

/* The host's side: static methods looked up by class role, method name and type
 * signature (host type-descriptor notation, e.g. "()V", "(Ljava/lang/String;)V"). */
typedef struct ZvHost {
    void* user;
    /* Nonzero when the host has that static method. */
    int (*find_static_method)(void* user, const char* host_class, const char* method, const char* signature);
    /* Calls it; `text` is the one string argument or NULL when the method takes none. */
    void (*call_static_method)(void* user, const char* host_class, const char* method, const char* signature,
                               const char* text);
} ZvHost;

/* Native interface version returned by the library-load entry: 1.4. */
#define ZV_INTERFACE_VERSION_1_4 0x00010004

/* Library load: keeps the host handle (copied) for later host calls; returns the interface version. */
int zv_on_load(const ZvHost* host);

/* Where the game reads its pictures and sounds and writes its files. Call before the
 * first surface. Both folders are plain paths. */
void zv_set_folders(const char* asset_folder, const char* writable_folder);

/* Renderer initialisation: each time the host's drawing surface is created, with its size
 * in pixels. The first call starts the game; later ones only refresh drawing state. */
void zv_on_surface_created(int width, int height);

/* One frame of `seconds` of game time: runs the queued calls, then timers, actions
 * and drawing. */
void zv_frame(double seconds);

/* Touches in surface pixels (origin top left). */
void zv_touches_begin(int count, const int* ids, const float* xs, const float* ys);
void zv_touches_move(int count, const int* ids, const float* xs, const float* ys);
void zv_touches_end(int count, const int* ids, const float* xs, const float* ys);
void zv_touches_cancel(int count, const int* ids, const float* xs, const float* ys);
/* The hardware back key. */
void zv_key_back(void);

/* The app went to the background / is coming back to the foreground. */
void zv_on_pause(void);
void zv_on_resume(void);

/* Callbacks from the host's bridge class. */
void zv_isAdColonyAdAvailable(void);
void zv_AdColonyVideoShown(void);
void zv_saveShareCallback(void);
/* The ad-space squeeze: `text` holds a whole number (90: the scene keeps 90 % of its height). */
void zv_ScaleMyView(const char* text);

#ifdef __cplusplus
}
#endif
