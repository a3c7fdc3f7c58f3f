import { z } from 'zod'
import type { ExtensionKind } from '../../shared/transactorAccounts/transactorAccountService.ts'

export type { ExtensionKind }

export const GuestFields = ['idTypeId', 'idNo', 'issueDate', 'expiryDate', 'licencePlate', 'nationality', 'genderId', 'idFileName'] as const
export const PatientFields = ['birthDate', 'genderId', 'maritalId', 'bloodGroupId', 'genotypeId', 'insurance', 'nextOfKinName', 'nextOfKinPhone', 'nextOfKinRelationship'] as const

export type ProfileForm = Partial<Record<string, string>>

// A stored profile as form texts: ids as their digits, dates as their day.
export const ProfileReply = z
  .record(z.string(), z.unknown())
  .nullable()
  .transform((profile): ProfileForm | null => {
    if (profile === null) return null
    const form: ProfileForm = {}
    for (const [name, value] of Object.entries(profile)) {
      if (typeof value === 'number') form[name] = value > 0 || !name.endsWith('Id') ? String(value) : ''
      else if (typeof value === 'string') form[name] = name.endsWith('Date') ? value.slice(0, 10) : value
    }
    return form
  })

export const emptyProfile = (kind: ExtensionKind): ProfileForm => Object.fromEntries((kind === 'guest' ? GuestFields : PatientFields).map((name) => [name, '']))

export const MaxDocumentBytes = 5 * 1024 * 1024
const DocumentTypes = ['image/jpeg', 'image/png', 'application/pdf']

export function documentProblem(file: { size: number; type: string; name: string } | null): string | null {
  if (file === null) return null
  if (!DocumentTypes.includes(file.type) && !/\.(jpe?g|png|pdf)$/i.test(file.name)) return 'Choose a JPG, PNG or PDF document.'
  return file.size < MaxDocumentBytes ? null : 'Choose a document smaller than 5 MB.'
}

// The first thing that stops a save, or null; `today` is the local YYYY-MM-DD.
export function profileFormProblem(kind: ExtensionKind, form: ProfileForm, idTypeIds: readonly number[], today: string): string | null {
  if (kind === 'patient') {
    const birth = form.birthDate ?? ''
    return birth === '' || birth > today ? 'Enter a date of birth that is not after today.' : null
  }
  if (!idTypeIds.includes(Number(form.idTypeId))) return 'Select an ID type.'
  if ([form.idNo, form.issueDate, form.expiryDate].some((value) => (value ?? '').trim() === '')) return 'Enter the ID number, issue date and expiry date for the selected ID type.'
  return null
}

// Ids go as numbers (null when none), texts trimmed, empty dates as null.
export function profileBody(kind: ExtensionKind, form: ProfileForm): Record<string, string | number | null> {
  const fields: readonly string[] = kind === 'guest' ? GuestFields : PatientFields
  return Object.fromEntries(
    fields.map((name): [string, string | number | null] => {
      const value = (form[name] ?? '').trim()
      if (name.endsWith('Id')) return [name, value === '' ? null : Number(value)]
      return [name, value === '' && name.endsWith('Date') ? null : value]
    }),
  )
}

// A stored file is downloaded under the last part of its path.
export const documentName = (fileName: string): string => fileName.split(/[\\/]/).filter(Boolean).at(-1) ?? 'document'
