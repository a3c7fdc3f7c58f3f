import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { loggedCall } from './loggedCall.ts'
import { CustomTagDetailRecord, CustomTagList, TagItemList, type CustomTag, type CustomTagDetail, type TagItem } from './tagRecords.ts'
import { camelFirst, NewId, number0, replyRows } from './wireRecord.ts'

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'json', label })
const write = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label })
const tag = (id: number) => `/custom-tags/${String(id)}`
const item = (tagId: number, itemId: number) => `${tag(tagId)}/items/${String(itemId)}`
const logged = loggedCall('CustomTagService')

// What creating an attribute with its values answers: its id and its items.
const CreatedTag = z.preprocess(
  camelFirst,
  z.looseObject({ id: number0, items: TagItemList.catch([]) }),
)

export const CustomTagService = {
  createTagWithItems: (description: string, values: readonly string[], multi = false) =>
    logged('Create Custom Attribute', async () =>
      readReply(CreatedTag, (await ApiClient.post('/custom-tags/with-items', { type: 0, description, multi, values }, write('Create Custom Attribute'))).data, 'Create Custom Attribute'),
    ),
  getTags: (type = 0): Promise<CustomTag[]> =>
    logged('Fetch Custom Tags', async () => readReply(CustomTagList, replyRows((await ApiClient.get(`/custom-tags?type=${String(type)}`, call('Fetch Custom Tags'))).data), 'Fetch Custom Tags')),
  getAllItems: (): Promise<TagItem[]> =>
    logged('Fetch All Custom Tag Items', async () => readReply(TagItemList, replyRows((await ApiClient.get('/custom-tags/items', call('Fetch All Custom Tag Items'))).data), 'Fetch All Custom Tag Items')),
  getTag: (id: number): Promise<CustomTagDetail> =>
    logged('Fetch Custom Tag Detail', async () => readReply(CustomTagDetailRecord, (await ApiClient.get(tag(id), write('Fetch Custom Tag Detail'))).data, 'Fetch Custom Tag Detail')),
  createTag: (description: string, multi: boolean): Promise<number | null> =>
    logged('Create Custom Tag', async () => readReply(NewId, (await ApiClient.post('/custom-tags', { type: 0, description, multi }, write('Create Custom Tag'))).data, 'Create Custom Tag')),
  updateTag: (id: number, description: string, multi: boolean) => logged('Update Custom Tag', async () => (await ApiClient.put(tag(id), { description, multi }, write('Update Custom Tag'))).data),
  deleteTag: (id: number) => logged('Delete Custom Tag', async () => (await ApiClient.delete(tag(id), write('Delete Custom Tag'))).data),
  createTagItem: (tagId: number, description: string): Promise<number | null> =>
    logged('Create Tag Item', async () => readReply(NewId, (await ApiClient.post(`${tag(tagId)}/items`, { description }, write('Create Tag Item'))).data, 'Create Tag Item')),
  updateTagItem: (tagId: number, itemId: number, description: string) => logged('Update Tag Item', async () => (await ApiClient.put(item(tagId, itemId), { description }, write('Update Tag Item'))).data),
  deleteTagItem: (tagId: number, itemId: number) => logged('Delete Tag Item', async () => (await ApiClient.delete(item(tagId, itemId), write('Delete Tag Item'))).data),
}
