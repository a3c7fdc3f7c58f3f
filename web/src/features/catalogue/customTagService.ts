import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { loggedCall } from '../../shared/serviceCalls/loggedCall.ts'
import { TagReads } from '../../shared/customTags/tagQueries.ts'
import { CustomTagDetailRecord, TagItemList, type CustomTagDetail } from './tagRecords.ts'
import { camelFirst, NewId, number0 } from './wireRecord.ts'

const tag = (id: number) => `/custom-tags/${String(id)}`
const item = (tagId: number, itemId: number) => `${tag(tagId)}/items/${String(itemId)}`
const logged = loggedCall('CustomTagService')

// What creating an attribute with its values answers: its id and its items.
const CreatedTag = z.preprocess(
  camelFirst,
  z.looseObject({ id: number0, items: TagItemList.catch([]) }),
)

type ItemPath = { tagId: number; itemId: number }
const getTag = endpoint({ method: 'GET', path: tag, reply: CustomTagDetailRecord, label: 'Fetch Custom Tag Detail' })
const createTagWithItems = endpoint({ method: 'POST', safety: 'plain', path: '/custom-tags/with-items', reply: CreatedTag, label: 'Create Custom Attribute' })
const createTag = endpoint({ method: 'POST', safety: 'plain', path: '/custom-tags', reply: NewId, label: 'Create Custom Tag' })
const updateTag = endpoint({ method: 'PUT', safety: 'plain', path: tag, reply: Acknowledged, label: 'Update Custom Tag' })
const deleteTag = endpoint({ method: 'DELETE', safety: 'plain', path: tag, reply: Acknowledged, label: 'Delete Custom Tag' })
const createTagItem = endpoint({ method: 'POST', safety: 'plain', path: (tagId: number) => `${tag(tagId)}/items`, reply: NewId, label: 'Create Tag Item' })
const updateTagItem = endpoint({ method: 'PUT', safety: 'plain', path: ({ tagId, itemId }: ItemPath) => item(tagId, itemId), reply: Acknowledged, label: 'Update Tag Item' })
const deleteTagItem = endpoint({ method: 'DELETE', safety: 'plain', path: ({ tagId, itemId }: ItemPath) => item(tagId, itemId), reply: Acknowledged, label: 'Delete Tag Item' })

export const CustomTagService = {
  createTagWithItems: (description: string, values: readonly string[], multi = false) =>
    logged(createTagWithItems.label, () => createTagWithItems({ body: { type: 0, description, multi, values } })),
  ...TagReads,
  getTag: (id: number): Promise<CustomTagDetail> => logged(getTag.label, () => getTag({ params: id })),
  createTag: (description: string, multi: boolean): Promise<number | null> => logged(createTag.label, () => createTag({ body: { type: 0, description, multi } })),
  updateTag: (id: number, description: string, multi: boolean) => logged(updateTag.label, () => updateTag({ params: id, body: { description, multi } })),
  deleteTag: (id: number) => logged(deleteTag.label, () => deleteTag({ params: id })),
  createTagItem: (tagId: number, description: string): Promise<number | null> => logged(createTagItem.label, () => createTagItem({ params: tagId, body: { description } })),
  updateTagItem: (tagId: number, itemId: number, description: string) => logged(updateTagItem.label, () => updateTagItem({ params: { tagId, itemId }, body: { description } })),
  deleteTagItem: (tagId: number, itemId: number) => logged(deleteTagItem.label, () => deleteTagItem({ params: { tagId, itemId } })),
}
