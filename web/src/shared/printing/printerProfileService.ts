import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { createTestPage } from './calibrationPage.ts'
import { certificationState, certificationsStorageKey, loadCertifications, saveCertification, type Certifications } from './certifications.ts'
import { PrintDispatcher, type PrintReply } from './printDispatcher.ts'
import type { PrintJobRecord } from './printJobHistory.ts'
import { normalizePrintProfile, PrintPurposes, type PrintProfileSet } from './printProfile.ts'
import { getScopedStorageKey } from './printerScope.ts'
import { listPrinters, validatePrinter, type PrinterList } from './printerInventory.ts'
import { profileFingerprint } from './profileFingerprint.ts'
import { profilesStorageKey, ProfileStore } from './profileStore.ts'

export const BrowserTestPrintText = 'Direct printer tests are available in the installed Windows app.'
const RecentJobsInDiagnostics = 50

export const PrinterProfileService = {
  getScopedStorageKey,
  getStorageKey: profilesStorageKey,
  getCertificationStorageKey: certificationsStorageKey,
  loadProfiles: () => ProfileStore.loadProfiles(),
  saveProfiles: (set: unknown) => ProfileStore.saveProfiles(set),
  saveProfile: (purpose: string, profile: unknown) => ProfileStore.saveProfile(purpose, profile),
  clearProfileCache: () => {
    ProfileStore.clearProfileCache()
  },
  loadCertifications,
  saveCertification,
  listPrinters,
  validatePrinter,
  createTestPage,

  async printTestPage(profile: unknown): Promise<PrintReply> {
    const normalized = normalizePrintProfile(profile, (profile as { purpose?: unknown } | null)?.purpose)
    if (!is_desktop_host()) throw new Error(BrowserTestPrintText)
    return PrintDispatcher.printHtml({
      html: createTestPage(normalized),
      purpose: normalized.purpose,
      operationId: `printer-profile-test-${normalized.purpose}-${String(Date.now())}`,
      measureVariableHeight: normalized.mediaHeightMm === null,
      profileOverride: normalized,
    })
  },

  buildDiagnostics(
    profiles: PrintProfileSet,
    certifications: Certifications,
    inventory: PrinterList | null,
    jobs: readonly PrintJobRecord[] = [],
    crossDeviceValidation: readonly unknown[] = [],
  ) {
    return {
      schemaVersion: 1,
      generatedAt: new Date().toISOString(),
      runtime: is_desktop_host() ? 'windows-app' : 'browser',
      inventory: {
        supported: inventory?.supported === true,
        provider: inventory?.provider ?? 'unknown',
        defaultPrinter: inventory?.defaultPrinter ?? null,
        printers: (inventory?.printers ?? []).map((printer) => ({ name: printer.name, isDefault: printer.isDefault === true })),
      },
      profiles: Object.fromEntries(
        PrintPurposes.map((purpose) => {
          const profile = normalizePrintProfile(profiles[purpose], purpose)
          return [
            purpose,
            { ...profile, fingerprint: profileFingerprint(profile), certificationState: certificationState(profile, certifications[purpose]) },
          ]
        }),
      ),
      certifications,
      recentPrintJobs: jobs.slice(0, RecentJobsInDiagnostics),
      crossDeviceValidation,
    }
  },
} as const
