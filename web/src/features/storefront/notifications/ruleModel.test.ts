import { describe, expect, it } from 'vitest'
import { NotificationEvent, previewOf, ruleBody, ruleProblem, Template, templateVariables, type Mapping, type RuleDraft } from './ruleModel.ts'

const template = Template.parse({ name: 'order_update', language: 'en', headerText: 'Order {{1}}', bodyText: 'Hello {{2}}, order {{1}} is ready. {{2}}!' })
const events = [
  NotificationEvent.parse({ eventType: 'order.placed', label: 'Order placed', fields: [{ key: 'name', label: 'Customer', example: 'Ngozi' }, { key: 'ref', label: 'Reference', example: 'BL-1' }] }),
  NotificationEvent.parse({ eventType: 'order.dispatched', label: 'Dispatched', whatsAppOnly: true, fields: [] }),
]
const draft = (change: Partial<RuleDraft>): RuleDraft => ({ eventType: 'order.placed', deliveryChannel: 2, template: 'order_update::en', enabled: true, mappings: [], ...change })
const all: Mapping[] = [{ component: 'header', position: 1, fieldKey: 'ref' }, { component: 'body', position: 1, fieldKey: 'ref' }, { component: 'body', position: 2, fieldKey: 'name' }]

describe('a WhatsApp template’s variables', () => {
  it('are the distinct markers per part in ascending order: header 1, body 1, body 2', () => {
    expect(templateVariables(template)).toEqual([{ component: 'header', position: 1 }, { component: 'body', position: 1 }, { component: 'body', position: 2 }])
  })

  it('preview as the mapped field’s example in brackets, unmapped markers as they are', () => {
    expect(previewOf(template.bodyText, 'body', [all[2]], events[0])).toBe('Hello [Ngozi], order {{1}} is ready. [Ngozi]!')
  })
})

describe('a rule before it is saved', () => {
  it.each([
    ['no event', { eventType: '' }, 'Choose the Brisklane event that should trigger this notification.'],
    ['no channel', { deliveryChannel: null }, 'Choose how this event should be delivered.'],
    ['a WhatsApp-only event by e-mail', { eventType: 'order.dispatched', deliveryChannel: 1 }, 'This event requires WhatsApp delivery.'],
    ['no template', { template: '' }, 'Select a WhatsApp template.'],
    ['two of three variables mapped', { mappings: [all[0], all[1]] }, 'Choose a source value for every template variable.'],
    ['every variable mapped', { mappings: [...all] }, null],
    ['an e-mail rule', { deliveryChannel: 1, template: '' }, null],
  ] as [string, Partial<RuleDraft>, string | null][])('%s', (_case, change, problem) => {
    expect(ruleProblem(draft(change), events, [template])).toBe(problem)
  })

  it('sends an e-mail rule without template, language or mappings', () => {
    expect(ruleBody(draft({ deliveryChannel: 1, mappings: [...all] }), [template])).toEqual({ eventType: 'order.placed', deliveryChannel: 1, enabled: true })
    expect(ruleBody(draft({ mappings: [...all, { component: 'body', position: 9, fieldKey: 'name' }] }), [template])).toEqual({
      eventType: 'order.placed', deliveryChannel: 2, enabled: true, templateName: 'order_update', templateLanguage: 'en', templateParameterMappings: [...all],
    })
  })
})
