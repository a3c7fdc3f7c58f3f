import { settings } from '../../../platform/config/settings.ts'
import { ApiClient } from '../../../platform/api/apiClient.ts'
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

const decoded = (text: string): string | null => {
  try {
    return decodeURIComponent(text)
  } catch {
    return null
  }
}

// The name a Content-Disposition header gives (RFC 6266: filename* before filename).
export function dispositionName(header: string | null): string | null {
  if (!header) return null
  const extended = /filename\*\s*=\s*[^']*'[^']*'([^;]+)/i.exec(header)
  const extendedName = extended ? decoded(extended[1].trim()) : null
  if (extendedName) return extendedName
  const quoted = /filename\s*=\s*"((?:[^"\\]|\\.)*)"/i.exec(header)
  const name = quoted ? quoted[1].replace(/\\(.)/g, '$1') : (/filename\s*=\s*([^;]+)/i.exec(header)?.[1].trim() ?? '')
  return name === '' ? null : name
}

// The file's name: the service's, else the address's last part when it has an
// extension, else the report's with the extension of the file's type.
function fileName(response: Response, address: URL, report: string, type: string): string {
  const given = dispositionName(response.headers.get('Content-Disposition'))
  if (given) return given
  const last = decoded(address.pathname.split('/').pop() ?? '')
  if (last && last.includes('.')) return last
  return `${report}${Extensions[type.split(';')[0].trim().toLowerCase()] ?? ''}`
}

// The service's own address goes through its client with the signed-in
// headers; any other address (a storage link) is fetched bare, so the token
// never leaves for another host.
async function fetched(address: string): Promise<{ response: Response; url: URL }> {
  const base = `${settings.apiBaseUrl}/`
  const absolute = /^[a-z][a-z\d+.-]*:/i.test(address) ? address : `${settings.apiBaseUrl}${address.startsWith('/') ? '' : '/'}${address}`
  const url = new URL(absolute)
  if (url.href.startsWith(base)) {
    const response = await ApiClient.open('GET', `/${url.href.slice(base.length)}`, undefined, { content: 'none', label: 'Download Report Export' })
    return { response, url }
  }
  const response = await openForeignFile(url.href)
  if (!response) throw new Error(ExportFileFailedText)
  return { response, url }
}

// A prepared export, read whole.
export async function fetchExportFile(address: string, report: string): Promise<ExportFile> {
  const { response, url } = await fetched(address)
  const blob = await response.blob().catch(() => {
    throw new Error(ExportFileFailedText)
  })
  return { name: fileName(response, url, report, blob.type || (response.headers.get('Content-Type') ?? '')), blob }
}

// Saved as a file the page made: a browser downloads it, and the desktop
// program, which saves only the page's own files, puts it in the download folder.
export async function saveExportFile(address: string, report: string): Promise<void> {
  const file = await fetchExportFile(address, report)
  downloadBlob(file.name, file.blob, file.blob.type)
}
