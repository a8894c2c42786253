/* Rasterises SVG pictures the way the game does and lays them out on a contact sheet PNG.
 * Usage: svgcheck OUT.png CELL FILE.svg...   (exit status 1 when any file fails to load) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Returns 1 with the width and height of the picture's viewBox, or 0 with both outputs untouched. */
static int viewBoxSize(const char *path, int *w, int *h)
{
    FILE *f = fopen(path, "rb");
    char buf[4096];
    size_t n;
    const char *vb;
    float x, y, fw, fh;
    if (!f)
        return 0;
    /* One byte is kept free for the terminator that strstr and sscanf need. The attribute has to
       lie within the first 4095 bytes to be found. */
    n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    vb = strstr(buf, "viewBox=\"");
    /* The offset 9 skips the attribute name, the equals sign and the quote. Four numbers separated
       by white space are required; a comma between them counts as a failure. */
    if (!vb || sscanf(vb + 9, "%f %f %f %f", &x, &y, &fw, &fh) != 4)
        return 0;
    *w = (int)fw;
    *h = (int)fh;
    return 1;
}

int main(int argc, char **argv)
{
    int cell, cols, rows, count, i, failures = 0;
    SDL_Surface *sheet;
    if (argc < 4) {
        fprintf(stderr, "usage: %s OUT.png CELL FILE.svg...\n", argv[0]);
        return 2;
    }
    cell = atoi(argv[2]);
    count = argc - 3;
    cols = count < 6 ? count : 6;
    /* Rounds up: 8 files give 6 columns and (8 + 5) / 6 = 2 rows. The argument check guarantees at
       least one file, so the divisor is not zero. */
    rows = (count + cols - 1) / cols;
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
    /* Checkerboard so that transparent areas and pale edges stay visible. */
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            SDL_Rect r = {x, y, 16, 16};
            int dark = ((x / 16) + (y / 16)) & 1;
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, dark ? 150 : 190, dark ? 150 : 190, dark ? 160 : 200));
        }
    for (i = 0; i < count; ++i) {
        const char *path = argv[3 + i];
        int vw, vh, w, h;
        SDL_RWops *rw;
        SDL_Surface *img;
        if (!viewBoxSize(path, &vw, &vh)) {
            fprintf(stderr, "%s: no viewBox\n", path);
            ++failures;
            continue;
        }
        /* Fits the longer side to the cell less 8 pixels and scales the other. With a cell of 128,
           a 200 by 100 viewBox becomes 120 by 60. */
        if (vw >= vh) {
            w = cell - 8;
            h = vh * w / vw;
        } else {
            h = cell - 8;
            w = vw * h / vh;
        }
        rw = SDL_RWFromFile(path, "rb");
        img = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : NULL;
        if (rw)
            SDL_RWclose(rw);
        if (!img) {
            fprintf(stderr, "%s: %s\n", path, IMG_GetError());
            ++failures;
            continue;
        }
        {
            /* The position depends on the file's index, so a file that failed leaves its cell
               empty. */
            SDL_Rect dst = {(i % cols) * cell + (cell - img->w) / 2, (i / cols) * cell + (cell - img->h) / 2,
                            img->w, img->h};
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(img, NULL, sheet, &dst);
        }
        printf("%-40s %4dx%-4d ok\n", path, vw, vh);
        SDL_FreeSurface(img);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        ++failures;
    }
    SDL_FreeSurface(sheet);
    IMG_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
