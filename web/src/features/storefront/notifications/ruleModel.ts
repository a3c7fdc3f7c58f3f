import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'

const text = z.string().nullable().catch('').optional().transform((value) => value ?? '')

const Mapping = record({ component: z.enum(['header', 'body']).catch('body'), position: z.coerce.number(), fieldKey: text })
export type Mapping = z.output<typeof Mapping>

export const NotificationRule = record({
  id: z.union([z.string(), z.number()]).transform(String),
  eventType: text,
  deliveryChannel: z.coerce.number().catch(1),
  templateName: text,
  templateLanguage: text,
  enabled: z.boolean().catch(true),
  templateParameterMappings: z.array(Mapping).nullable().catch([]).optional().transform((rows) => rows ?? []),
})
export type NotificationRule = z.output<typeof NotificationRule>

const EventField = record({ key: text, label: text, example: text })
export const NotificationEvent = record({ eventType: text, label: text, description: text, whatsAppOnly: z.boolean().catch(false), fields: z.array(EventField).catch([]) })
export type NotificationEvent = z.output<typeof NotificationEvent>

export const Template = record({ name: text, language: text, headerText: text, bodyText: text, footerText: text })
export type Template = z.output<typeof Template>

export const Connection = record({ connected: z.boolean().catch(false), businessName: text })
export type Connection = z.output<typeof Connection>

export const Email = 1
export const WhatsApp = 2

export const templateId = (template: { name: string; language: string }): string => `${template.name}::${template.language}`

// The distinct numbers of a text's "{{n}}" markers, in ascending order.
const markers = (text: string): number[] => [...new Set([...text.matchAll(/\{\{\s*(\d+)\s*\}\}/g)].map((match) => Number(match[1])))].sort((a, b) => a - b)

// The variables a template needs mapped: its header's, then its body's.
export const templateVariables = (template: Template): { component: 'header' | 'body'; position: number }[] => [
  ...markers(template.headerText).map((position) => ({ component: 'header' as const, position })),
  ...markers(template.bodyText).map((position) => ({ component: 'body' as const, position })),
]

// A part of the template with each mapped marker shown as its field's example
// in square brackets; unmapped markers stay as they are.
export function previewOf(text: string, component: 'header' | 'body', mappings: readonly Mapping[], event: NotificationEvent | undefined): string {
  return text.replace(/\{\{\s*(\d+)\s*\}\}/g, (marker, number: string) => {
    const mapped = mappings.find((mapping) => mapping.component === component && mapping.position === Number(number))
    const field = event?.fields.find((each) => each.key === mapped?.fieldKey)
    return field === undefined ? marker : `[${field.example}]`
  })
}

export interface RuleDraft {
  eventType: string
  deliveryChannel: number | null
  template: string
  enabled: boolean
  mappings: Mapping[]
}

// The first reason a rule cannot be saved, in the order the user meets them.
export function ruleProblem(draft: RuleDraft, events: readonly NotificationEvent[], templates: readonly Template[]): string | null {
  const event = events.find((each) => each.eventType === draft.eventType)
  if (event === undefined) return 'Choose the Brisklane event that should trigger this notification.'
  if (draft.deliveryChannel !== Email && draft.deliveryChannel !== WhatsApp) return 'Choose how this event should be delivered.'
  if (event.whatsAppOnly && draft.deliveryChannel !== WhatsApp) return 'This event requires WhatsApp delivery.'
  if (draft.deliveryChannel === Email) return null
  const template = templates.find((each) => templateId(each) === draft.template)
  if (template === undefined) return 'Select a WhatsApp template.'
  const unmapped = templateVariables(template).some((variable) => !draft.mappings.some((mapping) => mapping.component === variable.component && mapping.position === variable.position && mapping.fieldKey !== ''))
  return unmapped ? 'Choose a source value for every template variable.' : null
}

// What the service receives; an e-mail rule names no template.
export function ruleBody(draft: RuleDraft, templates: readonly Template[]): Record<string, unknown> {
  const template = templates.find((each) => templateId(each) === draft.template)
  const whatsApp = draft.deliveryChannel === WhatsApp && template !== undefined
  const needed = whatsApp ? templateVariables(template) : []
  return {
    eventType: draft.eventType,
    deliveryChannel: draft.deliveryChannel,
    enabled: draft.enabled,
    ...(whatsApp
      ? {
          templateName: template.name,
          templateLanguage: template.language,
          templateParameterMappings: draft.mappings.filter((mapping) => needed.some((variable) => variable.component === mapping.component && variable.position === mapping.position)),
        }
      : {}),
  }
}
