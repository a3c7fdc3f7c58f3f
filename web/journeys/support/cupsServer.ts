import { spawn, execFile, type ChildProcess } from 'node:child_process'
import { chmod, mkdir, mkdtemp, readdir, readFile, rm, symlink, writeFile } from 'node:fs/promises'
import { connect } from 'node:net'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'

const run = promisify(execFile)

// Writes each job's bytes to the folder its device URI names, as job-<id>.<extension>.
const captureBackend = (extension: string): string => `#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Quillmar test capture"'
  exit 0
fi
dir="\${DEVICE_URI#capture:}"
if [ -n "$6" ]; then cat "$6" > "$dir/job-$1.part"; else cat > "$dir/job-$1.part"; fi
mv "$dir/job-$1.part" "$dir/job-$1.${extension}"
`

// Printers that take PDF as it is: 80 mm receipt media, or A4 pages.
const Media = {
  receipt: { name: 'Receipt', label: 'Receipt 80x200mm', width: '226.77', height: '566.93', left: '11.34', right: '215.43' },
  a4: { name: 'A4', label: 'A4', width: '595.28', height: '841.89', left: '0', right: '595.28' },
} as const
export type PdfMedia = keyof typeof Media

const pdfPpd = ({ name, label, width, height, left, right }: (typeof Media)[PdfMedia]): string => `*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QPDF.PPD"
*Manufacturer: "Quillmar"
*Product: "(Quillmar Test PDF)"
*ModelName: "Quillmar Test PDF"
*ShortNickName: "Quillmar Test PDF"
*NickName: "Quillmar Test PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: ${name}
*PageSize ${name}/${label}: "<</PageSize[${width} ${height}]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: ${name}
*PageRegion ${name}/${label}: "<</PageSize[${width} ${height}]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: ${name}
*ImageableArea ${name}/${label}: "${left} 0 ${right} ${height}"
*DefaultPaperDimension: ${name}
*PaperDimension ${name}/${label}: "${width} ${height}"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 203dpi
*Resolution 203dpi/203 DPI: "<</HWResolution[203 203]>>setpagedevice"
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(001.005)" Standard ROM
`

export interface CupsServer {
  socket: string
  // The environment that points CUPS clients at this server only.
  env: NodeJS.ProcessEnv
  addRawQueue: (name: string) => Promise<void>
  addPdfQueue: (name: string, media?: PdfMedia) => Promise<void>
  removeQueue: (name: string) => Promise<void>
  setDefault: (name: string) => Promise<void>
  // Every captured job of the queue, in job order, once none is active.
  jobs: (queue: string) => Promise<Buffer[]>
  stop: () => Promise<void>
}

const canConnect = (socket: string): Promise<boolean> =>
  new Promise((resolve) => {
    const probe = connect(socket)
    probe.once('connect', () => {
      probe.destroy()
      resolve(true)
    })
    probe.once('error', () => {
      resolve(false)
    })
  })

export interface CupsServerOptions {
  // The server's own folder (a new temporary one by default, removed at the stop).
  root?: string
  // Where each queue's jobs land, a folder per queue (default: the root's "captured").
  captured?: string
  // The captured files' extension.
  extension?: string
}

// A private cupsd with its own folders and socket, never the system's.
export async function startCupsServer(options: CupsServerOptions = {}): Promise<CupsServer> {
  const root = options.root ?? (await mkdtemp(join(tmpdir(), 'quillmar-cups-')))
  await mkdir(root, { recursive: true })
  await chmod(root, 0o755)
  const capturedRoot = options.captured ?? join(root, 'captured')
  await mkdir(capturedRoot, { recursive: true, mode: 0o755 })
  const extension = options.extension ?? 'bin'
  const socket = join(root, 'cups.sock')
  for (const sub of ['root/ppd', 'root/ssl', 'spool/tmp', 'cache', 'state', 'log', 'bin/backend', 'captured', 'home']) {
    await mkdir(join(root, sub), { recursive: true, mode: 0o755 })
  }
  for (const sub of ['cgi-bin', 'daemon', 'driver', 'filter', 'monitor', 'notifier']) await symlink(join('/usr/lib/cups', sub), join(root, 'bin', sub))
  const files = [
    ['root/cupsd.conf', `Listen ${socket}\nLogLevel warn\nWebInterface No\nBrowsing No\nBrowseLocalProtocols none\nDefaultShared No\nDefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n`],
    ['root/cups-files.conf', [
      'FileDevice Yes', `ServerRoot ${root}/root`, `RequestRoot ${root}/spool`, `TempDir ${root}/spool/tmp`, `CacheDir ${root}/cache`,
      `StateDir ${root}/state`, `ServerBin ${root}/bin`, `AccessLog ${root}/log/access_log`, `ErrorLog ${root}/log/error_log`,
      `PageLog ${root}/log/page_log`, `Printcap ${root}/state/printcap`, '',
    ].join('\n')],
    ['root/raw.types', 'application/octet-stream\n'],
    ['root/raw.convs', 'application/octet-stream application/vnd.cups-raw 0 -\n'],
    ['root/client.conf', `ServerName ${socket}\n`],
    ...(Object.keys(Media) as PdfMedia[]).map((media) => [`quillmar-pdf-${media}.ppd`, pdfPpd(Media[media])] as const),
  ] as const
  for (const [path, text] of files) await writeFile(join(root, path), text)
  await writeFile(join(root, 'bin/backend/capture'), captureBackend(extension), { mode: 0o700 })
  const env = { CUPS_SERVER: socket, CUPS_SERVERROOT: join(root, 'root'), LPDEST: undefined, PRINTER: undefined }
  const daemon: ChildProcess = spawn('/usr/sbin/cupsd', ['-f', '-c', join(root, 'root/cupsd.conf'), '-s', join(root, 'root/cups-files.conf')], { stdio: 'ignore' })
  const deadline = Date.now() + 30_000
  while (!(await canConnect(socket))) {
    if (daemon.exitCode !== null || Date.now() > deadline) throw new Error(`cupsd did not start: ${await readFile(join(root, 'log/error_log'), 'utf8').catch(() => '')}`)
    await new Promise((resolve) => setTimeout(resolve, 50))
  }
  const lpadmin = async (...args: string[]): Promise<void> => {
    await run('/usr/sbin/lpadmin', ['-h', socket, ...args])
  }
  const captured = (queue: string): string => join(capturedRoot, queue)
  return {
    socket,
    env,
    addRawQueue: async (name) => {
      await mkdir(captured(name), { recursive: true, mode: 0o755 })
      await lpadmin('-p', name, '-v', `capture:${captured(name)}`, '-m', 'raw', '-E')
    },
    addPdfQueue: async (name, media = 'receipt') => {
      await mkdir(captured(name), { recursive: true, mode: 0o755 })
      await lpadmin('-p', name, '-v', `capture:${captured(name)}`, '-P', join(root, `quillmar-pdf-${media}.ppd`), '-E')
    },
    removeQueue: (name) => lpadmin('-x', name),
    setDefault: (name) => lpadmin('-d', name),
    jobs: async (queue) => {
      const limit = Date.now() + 30_000
      for (;;) {
        const { stdout } = await run('/usr/bin/lpstat', ['-h', socket, '-o', queue]).catch(() => ({ stdout: '' }))
        if (stdout.trim() === '') break
        if (Date.now() > limit) throw new Error(`jobs of ${queue} still active`)
        await new Promise((resolve) => setTimeout(resolve, 50))
      }
      const names = (await readdir(captured(queue))).filter((name) => name.endsWith(`.${extension}`))
      names.sort((a, b) => Number(a.slice(4, -extension.length - 1)) - Number(b.slice(4, -extension.length - 1)))
      return Promise.all(names.map((name) => readFile(join(captured(queue), name))))
    },
    stop: async () => {
      if (daemon.exitCode === null) {
        const ended = new Promise((resolve) => daemon.once('exit', resolve))
        daemon.kill('SIGTERM')
        await ended
      }
      if (options.root === undefined) await rm(root, { recursive: true, force: true })
    },
  }
}
