import { safeAddress } from '../links/safeAddress.ts'
import { ReleaseFields, type ReleaseField, type UpdateSeverity } from './versionState.ts'

export const ReleaseHeaders: Readonly<Record<ReleaseField | 'serverLocalTime', string>> = {
  backendVersion: 'X-Backend-Version',
  updateName: 'X-Update-Name',
  updateSeverity: 'X-Update-Severity',
  releaseNotesUrl: 'X-Release-Notes-Url',
  updateUrl: 'X-Update-Url',
  windowsDownloadUrl: 'X-Windows-Download-Url',
  macDownloadUrl: 'X-Mac-Download-Url',
  androidDownloadUrl: 'X-Android-Download-Url',
  iosDownloadUrl: 'X-Ios-Download-Url',
  deepLinkScheme: 'X-Deep-Link-Scheme',
  serverLocalTime: 'X-Server-Local-Time',
}

const AddressFields: ReadonlySet<string> = new Set(ReleaseFields.filter((field) => field.endsWith('Url')))

const SchemeName = /^[a-z][a-z0-9+.-]*$/i
const Severities: ReadonlySet<string> = new Set<UpdateSeverity>(['none', 'optional', 'required'])

// A value the service sent for a release field, or null when the page must
// not use it: links only as safe web addresses, the link scheme only as a bare name.
export function acceptReleaseValue(field: ReleaseField | 'serverLocalTime', value: unknown): string | null {
  if (typeof value !== 'string') return null
  const text = value.trim()
  if (text === '') return null
  if (AddressFields.has(field)) return safeAddress(text)
  if (field === 'deepLinkScheme') return SchemeName.test(text) ? text : null
  if (field === 'updateSeverity') return Severities.has(text.toLowerCase()) ? text.toLowerCase() : null
  return text
}
