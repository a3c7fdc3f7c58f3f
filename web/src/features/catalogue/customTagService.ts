import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { loggedCall } from './loggedCall.ts'
import { CustomTagList, TagItemList, type CustomTag, type TagItem } from './tagRecords.ts'
import { camelFirst, NewId, number0, replyRows } from './wireRecord.ts'

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'json', label })
const logged = loggedCall('CustomTagService')

// What creating an attribute with its values answers: its id and its items.
const CreatedTag = z.preprocess(
  camelFirst,
  z.looseObject({ id: number0, items: TagItemList.catch([]) }),
)

export const CustomTagService = {
  createTagWithItems: (description: string, values: readonly string[], multi = false) =>
    logged('Create Custom Attribute', async () =>
      readReply(CreatedTag, (await ApiClient.post('/custom-tags/with-items', { type: 0, description, multi, values }, { ...signedIn(), reply: 'body', label: 'Create Custom Attribute' })).data, 'Create Custom Attribute'),
    ),
  getTags: (type = 0): Promise<CustomTag[]> =>
    logged('Fetch Custom Tags', async () => readReply(CustomTagList, replyRows((await ApiClient.get(`/custom-tags?type=${String(type)}`, call('Fetch Custom Tags'))).data), 'Fetch Custom Tags')),
  getAllItems: (): Promise<TagItem[]> =>
    logged('Fetch All Custom Tag Items', async () => readReply(TagItemList, replyRows((await ApiClient.get('/custom-tags/items', call('Fetch All Custom Tag Items'))).data), 'Fetch All Custom Tag Items')),
  createTagItem: (tagId: number, description: string): Promise<number | null> =>
    logged('Create Tag Item', async () => readReply(NewId, (await ApiClient.post(`/custom-tags/${String(tagId)}/items`, { description }, { ...signedIn(), reply: 'body', label: 'Create Tag Item' })).data, 'Create Tag Item')),
}
