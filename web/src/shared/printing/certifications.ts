import { NativeStorageService } from '../../platform/storage/nativeStorageService.ts'
import { allChecked, CertificationChecks } from './printerChecks.ts'
import { normalizePrintProfile, type PrintProfile, type PrintPurpose } from './printProfile.ts'
import { getScopedStorageKey, nowIso, PrinterStorage } from './printerScope.ts'
import { profileFingerprint } from './profileFingerprint.ts'

export type CertificationStatus = 'pending' | 'certified' | 'failed'
export type CertificationState = 'untested' | 'stale' | CertificationStatus

export interface PrinterCertification {
  version: 1
  purpose: PrintPurpose
  status: CertificationStatus
  profileFingerprint: string
  profileSnapshot: PrintProfile
  checks: Record<string, boolean>
  printedAt: string
  verifiedAt: string | null
}

export type Certifications = Partial<Record<PrintPurpose, PrinterCertification>>

const Version = 1
export const certificationsStorageKey = (): Promise<string> => getScopedStorageKey(PrinterStorage.certifications, Version)

export async function loadCertifications(): Promise<Certifications> {
  const stored = (await NativeStorageService.getItem(await certificationsStorageKey())) as { certifications?: unknown } | null
  const certifications = stored?.certifications
  return typeof certifications === 'object' && certifications !== null ? certifications : {}
}

export function certificationState(profile: PrintProfile, certification: PrinterCertification | undefined | null): CertificationState {
  if (!certification) return 'untested'
  if (certification.profileFingerprint !== profileFingerprint(normalizePrintProfile(profile, profile.purpose))) return 'stale'
  return certification.status === 'certified' || certification.status === 'failed' ? certification.status : 'pending'
}

// A result is recorded only against the configuration that was just printed.
export async function saveCertification(profile: unknown, status: string, checks: Record<string, boolean> = {}): Promise<PrinterCertification> {
  const purpose = (profile as { purpose?: unknown } | null)?.purpose
  const normalized = normalizePrintProfile(profile, purpose)
  const fingerprint = profileFingerprint(normalized)
  const stored = await loadCertifications()
  const current = stored[normalized.purpose]
  if (status !== 'pending' && status !== 'certified' && status !== 'failed') {
    throw new Error(`Unsupported printer certification status: ${status}`)
  }
  if (status !== 'pending' && (current?.status !== 'pending' || current.profileFingerprint !== fingerprint)) {
    throw new Error('Print a new certification page for this configuration before recording its result.')
  }
  if (status === 'certified' && !allChecked(CertificationChecks[normalized.purpose], checks)) {
    throw new Error('Complete every physical printer check before certifying this configuration.')
  }
  const now = nowIso()
  const record: PrinterCertification = {
    version: Version,
    purpose: normalized.purpose,
    status,
    profileFingerprint: fingerprint,
    profileSnapshot: normalized,
    checks: { ...checks },
    printedAt: status === 'pending' ? now : (current?.printedAt ?? now),
    verifiedAt: status === 'pending' ? null : now,
  }
  await NativeStorageService.setItem(await certificationsStorageKey(), {
    version: Version,
    savedAt: now,
    certifications: { ...stored, [normalized.purpose]: record },
  })
  return record
}
