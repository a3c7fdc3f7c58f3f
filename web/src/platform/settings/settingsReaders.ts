import { z } from 'zod'
import type { SettingsDocument } from './settingsCatalog.ts'

const Option = z.object({ label: z.string(), value: z.union([z.number(), z.string()]) })
const Description = z.looseObject({
  key: z.string().optional(),
  group: z.string().optional(),
  section: z.string().optional(),
  label: z.string().optional(),
  description: z.string().optional(),
  type: z.string().optional(),
  options: z.array(Option).optional(),
})
const Group = z.looseObject({ key: z.string().optional(), label: z.string().optional(), settings: z.array(Description).optional() })

export const SettingsReply = z.looseObject({
  config: z.record(z.string(), z.unknown().optional()).optional(),
  currency: z.looseObject({ code: z.string().optional(), symbol: z.string().optional(), decimalPlaces: z.unknown().optional() }).optional(),
  settingGroups: z.array(Group).optional(),
  offlineSales: z.looseObject({ installedAppDurationMinutes: z.number().optional(), validationWindowMinutes: z.number().optional() }).optional(),
  browserAccess: z.looseObject({ enableBrowserAccess: z.boolean().optional() }).optional(),
  baseUrls: z.looseObject({ appDownload: z.string().optional() }).optional(),
}) satisfies z.ZodType<SettingsDocument>

// The title of a refused save, if the body has one.
export const ProblemTitle = z
  .looseObject({ title: z.string().optional() })
  .catch({})
  .transform((problem) => problem.title ?? '')
