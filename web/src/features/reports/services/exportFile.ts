import { settings } from '../../../platform/config/settings.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { fileOf, FileReply, isUnreadableFile } from '../../../platform/api/fileReply.ts'
import { openForeignFile } from '../../../platform/api/foreignFile.ts'
import { downloadBlob } from '../../../platform/export/csv.ts'

export const ExportFileFailedText = 'The exported file could not be downloaded.'

export interface ExportFile {
  name: string
  blob: Blob
}

const Extensions: Record<string, string> = {
  'text/csv': '.csv',
  'application/pdf': '.pdf',
  'application/vnd.openxmlformats-officedocument.wordprocessingml.document': '.docx',
  'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet': '.xlsx',
}

// A prepared export on the service's own address.
const downloadExport = endpoint({ method: 'GET', path: (path: string) => path, reply: FileReply, read: 'file', label: 'Download Report Export' })

const decoded = (text: string): string | null => {
  try {
    return decodeURIComponent(text)
  } catch {
    return null
  }
}

// The file's name: the service's, else the address's last part when it has an
// extension, else the report's with the extension of the file's type.
function fileName(file: FileReply, address: URL, report: string): string {
  if (file.name) return file.name
  const last = decoded(address.pathname.split('/').pop() ?? '')
  if (last && last.includes('.')) return last
  return `${report}${Extensions[file.type.split(';')[0].trim().toLowerCase()] ?? ''}`
}

// The service's own address goes through its client with the signed-in
// headers; any other address (a storage link) is fetched bare, so the token
// never leaves for another host.
async function fetched(address: URL): Promise<FileReply> {
  const base = `${settings.apiBaseUrl}/`
  if (address.href.startsWith(base)) return downloadExport({ params: `/${address.href.slice(base.length)}` })
  const response = await openForeignFile(address.href)
  if (!response) throw new Error(ExportFileFailedText)
  return fileOf(response)
}

// A prepared export, read whole.
export async function fetchExportFile(address: string, report: string): Promise<ExportFile> {
  const absolute = /^[a-z][a-z\d+.-]*:/i.test(address) ? address : `${settings.apiBaseUrl}${address.startsWith('/') ? '' : '/'}${address}`
  const url = new URL(absolute)
  const file = await fetched(url).catch((error: unknown) => {
    throw isUnreadableFile(error) ? new Error(ExportFileFailedText, { cause: error }) : error
  })
  return { name: fileName(file, url, report), blob: file.blob }
}

// Saved as a file the page made: a browser downloads it, and the desktop
// program, which saves only the page's own files, puts it in the download folder.
export async function saveExportFile(address: string, report: string): Promise<void> {
  const file = await fetchExportFile(address, report)
  downloadBlob(file.name, file.blob, file.blob.type)
}
