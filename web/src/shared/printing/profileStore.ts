import { NativeStorageService } from '../../platform/storage/nativeStorageService.ts'
import { isPrintPurpose, normalizePrintProfile, normalizePrintProfiles, type PrintProfile, type PrintProfileSet } from './printProfile.ts'
import { getScopedStorageKey, nowIso, PrinterStorage } from './printerScope.ts'

const Version = 1
// Keyed by scoped key, so another business, outlet or device reads its own set.
const profileCache = new Map<string, PrintProfileSet>()

export const profilesStorageKey = (): Promise<string> => getScopedStorageKey(PrinterStorage.profiles, Version)

const copyOf = (set: PrintProfileSet): PrintProfileSet => normalizePrintProfiles(structuredClone(set))

export const ProfileStore = {
  async loadProfiles(): Promise<PrintProfileSet> {
    const key = await profilesStorageKey()
    const cached = profileCache.get(key)
    if (cached) return copyOf(cached)
    const stored = (await NativeStorageService.getItem(key)) as { profiles?: unknown } | null
    const set = normalizePrintProfiles(stored && typeof stored === 'object' && 'profiles' in stored ? stored.profiles : stored)
    profileCache.set(key, set)
    return copyOf(set)
  },

  async saveProfiles(input: unknown): Promise<PrintProfileSet> {
    const set = normalizePrintProfiles(input)
    const key = await profilesStorageKey()
    await NativeStorageService.setItem(key, { version: Version, savedAt: nowIso(), profiles: set })
    profileCache.set(key, set)
    return copyOf(set)
  },

  async saveProfile(purpose: string, profile: unknown): Promise<PrintProfile> {
    if (!isPrintPurpose(purpose)) throw new Error('Unknown printer profile')
    const set = await ProfileStore.loadProfiles()
    set[purpose] = normalizePrintProfile(profile, purpose)
    return (await ProfileStore.saveProfiles(set))[purpose]
  },

  clearProfileCache(): void {
    profileCache.clear()
  },
} as const
