// Draws the home screen icons of the web game from one of its own pictures (the
// first girl's face, as story selection shows her) on the page's pink: a rounded
// icon, and a full-bleed one whose face stays inside the middle 80 % that every
// launcher's mask keeps.
//   node hosts/web/make-icons.mjs GIRL_PNG OUT_DIR
import { deflateSync, inflateSync } from 'node:zlib';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// [SECTION] PNG: 8-bit RGB or RGBA, not interlaced (what the asset generator writes)
const kSignature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function decodePng(file) {
  const bytes = readFileSync(file);
  if (!bytes.subarray(0, 8).equals(kSignature)) throw new Error(`${file}: not a PNG`);
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`${file}: only 8-bit RGB(A), not interlaced`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      row[i] = (row[i] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 4; ++k) pixels[(y * width + x) * 4 + k] = k < channels ? row[x * channels + k] : 255;
    }
    previous = row;
  }
  return { width, height, pixels };
}

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = kCrcTable[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function encodePng({ width, height, pixels }) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])));
    return Buffer.concat([head, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (width * 4 + 1));
  for (let y = 0; y < height; ++y) pixels.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([kSignature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// [SECTION] the icon
// The face in the girl's picture (430 x 600): a square around her head.
const kFace = { x: 5, y: 0, size: 330 };
const kPinkTop = [255, 209, 232], kPinkBottom = [255, 156, 201];

// The picture's square `from` averaged down onto a size x size grid (straight alpha).
function sample(picture, from, size) {
  const out = new Float64Array(size * size * 4);
  const scale = from.size / size;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      let r = 0, g = 0, b = 0, a = 0, n = 0;
      for (let sy = Math.floor(from.y + y * scale); sy < Math.ceil(from.y + (y + 1) * scale); ++sy) {
        for (let sx = Math.floor(from.x + x * scale); sx < Math.ceil(from.x + (x + 1) * scale); ++sx) {
          ++n;
          if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
          const i = (sy * picture.width + sx) * 4, alpha = picture.pixels[i + 3] / 255;
          r += picture.pixels[i] * alpha;
          g += picture.pixels[i + 1] * alpha;
          b += picture.pixels[i + 2] * alpha;
          a += alpha;
        }
      }
      const o = (y * size + x) * 4;
      out.set(a > 0 ? [r / a, g / a, b / a, a / n] : [0, 0, 0, 0], o);
    }
  }
  return out;
}

// The face on a pink gradient; `inset` is the share of the icon the face takes,
// `corner` the radius of its rounded corners (0: full bleed).
function drawIcon(picture, size, { inset, corner }) {
  const faceSize = Math.round(size * inset), faceAt = Math.round((size - faceSize) / 2);
  const face = sample(picture, kFace, faceSize);
  const pixels = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const t = y / (size - 1);
      let colour = kPinkTop.map((top, k) => top + (kPinkBottom[k] - top) * t);
      const fx = x - faceAt, fy = y - faceAt;
      if (fx >= 0 && fy >= 0 && fx < faceSize && fy < faceSize) {
        const f = (fy * faceSize + fx) * 4, alpha = face[f + 3];
        colour = colour.map((c, k) => c * (1 - alpha) + face[f + k] * alpha);
      }
      pixels.set([...colour.map(Math.round), Math.round(255 * cornerCoverage(x, y, size, corner))], (y * size + x) * 4);
    }
  }
  return encodePng({ width: size, height: size, pixels });
}

// How much of pixel (x, y) lies inside a rounded square of the given corner radius.
function cornerCoverage(x, y, size, radius) {
  if (radius <= 0) return 1;
  const cx = Math.min(Math.max(x + 0.5, radius), size - radius), cy = Math.min(Math.max(y + 0.5, radius), size - radius);
  const distance = Math.hypot(x + 0.5 - cx, y + 0.5 - cy);
  return Math.min(1, Math.max(0, radius + 0.5 - distance));
}

const [girl, outDir] = process.argv.slice(2);
if (!girl || !outDir) {
  console.error('usage: node hosts/web/make-icons.mjs GIRL_PNG OUT_DIR');
  process.exit(2);
}
const picture = decodePng(girl);
mkdirSync(outDir, { recursive: true });
for (const size of [192, 512]) {
  writeFileSync(join(outDir, `icon-${size}.png`), drawIcon(picture, size, { inset: 0.92, corner: size * 0.18 }));
  writeFileSync(join(outDir, `icon-maskable-${size}.png`), drawIcon(picture, size, { inset: 0.72, corner: 0 }));
}
