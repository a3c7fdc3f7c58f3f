import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'

export interface LogFileInfo {
  name: string
  sizeBytes: number
  modifiedUnixSeconds: number
}
export interface LogInfo {
  directory: string
  files: LogFileInfo[]
  native: boolean
}

export const BrowserLogInfo: LogInfo = { directory: '%LOCALAPPDATA%\\Quillmar\\logs', files: [], native: false }
export const OpenFolderUnavailableText = 'Opening the log folder is available in the installed desktop app.'
export const ExportUnavailableText = 'Exporting diagnostics is available in the installed desktop app.'

async function hostCall<T>(command: string, unavailable: string): Promise<T> {
  if (!is_desktop_host()) throw new Error(unavailable)
  const reply = await callHost<T>(command)
  if (!reply.ok) throw new Error(reply.error)
  return reply.value
}

export const SupportDiagnosticsService = {
  async getLogInfo(): Promise<LogInfo> {
    if (!is_desktop_host()) return BrowserLogInfo
    const reply = await callHost<Omit<LogInfo, 'native'>>(HostCommand.getLogInfo)
    if (!reply.ok) throw new Error(reply.error)
    return { ...reply.value, native: true }
  },
  async openLogsFolder(): Promise<void> {
    await hostCall<null>(HostCommand.openLogsFolder, OpenFolderUnavailableText)
  },
  exportDiagnostics: (): Promise<string> => hostCall<string>(HostCommand.exportDiagnostics, ExportUnavailableText),
} as const

const KiB = 1024
const MiB = 1_048_576

export function fileSizeText(sizeBytes: number | undefined): string {
  if (!sizeBytes) return '0 KB'
  if (sizeBytes < MiB) return `${String(Math.max(1, Math.round(sizeBytes / KiB)))} KB`
  return `${(sizeBytes / MiB).toFixed(1)} MB`
}
